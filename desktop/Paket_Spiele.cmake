# Run by cpack after installing into its staging folder: the commands move from usr/bin to
# usr/games, where Debian keeps those of games. Links point to ../lib/tavelin/... from either folder.
set(staging "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
file(GLOB befehle LIST_DIRECTORIES false "${staging}/bin/*")
if(befehle)
  file(MAKE_DIRECTORY "${staging}/games")
  foreach(befehl IN LISTS befehle)
    get_filename_component(name "${befehl}" NAME)
    file(RENAME "${befehl}" "${staging}/games/${name}")
  endforeach()
  file(REMOVE_RECURSE "${staging}/bin")
endif()
