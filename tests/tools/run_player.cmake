# Runs the console player once, as a user or a program would, and checks how it ended.
#   cmake -DPLAYER=<program> -DWORK=<folder> -DSTATUS=<exit status> [-DARGS=a|b] [-DINPUT=line|line]
#         [-DOUT=text] [-DERR=text] [-DNOT_OUT=text] [-DNOT_ERR=text] [-DJSON=ON] [-DSTDIN=path]
#         [-DTERMINAL=ON] -P run_player.cmake
# Lists are separated by '|'. Standard input is a file (the lines of INPUT, or the file or folder
# STDIN), never a terminal; with TERMINAL the player runs under script(1) on a pseudo-terminal fed
# from that file, and both its streams reach standard output.
# OUT and ERR are texts that standard output and standard error must hold, NOT_OUT and NOT_ERR texts
# they must not hold; with JSON every line of standard output must be a JSON object.
string(REPLACE "|" ";" args "${ARGS}")
string(REPLACE "|" "\n" input "${INPUT}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/input.txt" "${input}\n")
if(NOT DEFINED STDIN)
  set(STDIN "${WORK}/input.txt")
endif()
set(command "${PLAYER}" ${args})
if(TERMINAL)
  list(JOIN command " " line)
  set(command script -qec "${line}" /dev/null)
endif()
execute_process(COMMAND ${command} INPUT_FILE "${STDIN}" RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE err)

set(failures "")
if(NOT status STREQUAL STATUS)
  string(APPEND failures "exit status ${status}, wanted ${STATUS}\n")
endif()
foreach(check OUT ERR NOT_OUT NOT_ERR)
  if(NOT DEFINED ${check})
    continue()
  endif()
  string(REGEX REPLACE "^NOT_" "" stream "${check}")
  string(TOLOWER "${stream}" stream)
  string(FIND "${${stream}}" "${${check}}" at)
  set(name "standard output")
  if(stream STREQUAL "err")
    set(name "standard error")
  endif()
  if(check MATCHES "^NOT_" AND NOT at EQUAL -1)
    string(APPEND failures "${name} holds '${${check}}'\n")
  elseif(NOT check MATCHES "^NOT_" AND at EQUAL -1)
    string(APPEND failures "${name} lacks '${${check}}'\n")
  endif()
endforeach()
if(JSON)
  # A ';' can only stand inside a JSON string, where a ',' is as good: CMake splits lists at ';'.
  string(REPLACE ";" "," lines "${out}")
  string(REGEX MATCHALL "[^\n]+" lines "${lines}")
  foreach(line IN LISTS lines)
    string(JSON type ERROR_VARIABLE invalid TYPE "${line}")
    if(invalid OR NOT type STREQUAL "OBJECT")
      string(APPEND failures "not a JSON object: ${line}\n")
    endif()
  endforeach()
endif()
if(failures)
  message(FATAL_ERROR "${failures}--- standard output:\n${out}--- standard error:\n${err}")
endif()
