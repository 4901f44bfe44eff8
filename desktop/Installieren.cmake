# Run by cmake --install: the desktop entry, which names the chosen prefix. file(INSTALL) honours
# DESTDIR and lists the file in install_manifest.txt.

# The entry starts the installed program by its full path, also when --prefix was given relative
# to the folder cmake --install runs in.
get_filename_component(praefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE BASE_DIR "$ENV{PWD}")
set(TAVELIN_PROGRAMM "${praefix}/${TAVELIN_INSTALL_DIR}/tavelin")
configure_file("${TAVELIN_DESKTOP_IN}" "${TAVELIN_DESKTOP}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${TAVELIN_DESKTOP}")
