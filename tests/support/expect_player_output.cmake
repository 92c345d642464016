# Runs a console-player script on a fresh data folder and passes only when the player exits 0 and
# its output matches EXPECT (ctest's PASS_REGULAR_EXPRESSION alone would ignore the exit status):
#   cmake -DPLAYER=<sumiro> -DDATA=<folder> -DSCRIPT=<file> -DEXPECT=<regex> -P this
execute_process(COMMAND "${PLAYER}" --fresh --data "${DATA}" --script "${SCRIPT}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the player exited with ${status}")
endif()
if(NOT output MATCHES "${EXPECT}")
  message(FATAL_ERROR "the output does not match: ${EXPECT}")
endif()
