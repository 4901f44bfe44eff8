# Run by the test build (cmake -P) for each build it drives beside it, see cmake/Nebenbauten.cmake:
# configures the folder when it holds no build yet or one configured with other arguments, then
# builds the targets there. Arguments and targets come joined by "|".
#   cmake -DQUELLE=src -DORDNER=dir -DARGUMENTE=a|b -DZIELE=t|u -DJOBS=n -P Nebenbau.cmake
string(REPLACE "|" ";" argumente "${ARGUMENTE}")
string(REPLACE "|" ";" ziele "${ZIELE}")
set(stand ${ORDNER}/tavelin-argumente.txt)
set(vorher "")
if(EXISTS ${stand})
  file(READ ${stand} vorher)
endif()
if(NOT EXISTS ${ORDNER}/CMakeCache.txt OR NOT vorher STREQUAL ARGUMENTE)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${QUELLE} -B ${ORDNER} ${argumente} COMMAND_ERROR_IS_FATAL ANY)
  file(WRITE ${stand} "${ARGUMENTE}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${ORDNER} -j ${JOBS} --target ${ziele} COMMAND_ERROR_IS_FATAL ANY)
