# Run by cpack after installing into its staging folder: the link to the program moves from
# usr/bin to usr/games. It points to ../lib/tavelin/tavelin from either folder.
set(staging "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
if(EXISTS "${staging}/bin/tavelin" OR IS_SYMLINK "${staging}/bin/tavelin")
  file(MAKE_DIRECTORY "${staging}/games")
  file(RENAME "${staging}/bin/tavelin" "${staging}/games/tavelin")
  file(GLOB rest "${staging}/bin/*")
  if(NOT rest)
    file(REMOVE_RECURSE "${staging}/bin")
  endif()
endif()
