# Run by cmake --install, after the program's folder: the parts that name the chosen prefix.
set(wurzel "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

# The desktop entry starts the installed program by its full path, also when --prefix was given
# relative to the folder cmake --install runs in.
get_filename_component(praefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE BASE_DIR "$ENV{PWD}")
set(TAVELIN_PROGRAMM "${praefix}/${TAVELIN_INSTALL_DIR}/tavelin")
message(STATUS "Installing: ${wurzel}/share/applications/tavelin.desktop")
configure_file("${TAVELIN_DESKTOP_IN}" "${wurzel}/share/applications/tavelin.desktop" @ONLY)

# A link is enough: the program takes its folder from the real path of its executable
# (/proc/self/exe), not from the path it was started by.
message(STATUS "Installing: ${wurzel}/bin/tavelin")
file(MAKE_DIRECTORY "${wurzel}/bin")
file(CREATE_LINK "../${TAVELIN_INSTALL_DIR}/tavelin" "${wurzel}/bin/tavelin" SYMBOLIC)
