# The bridge's links and share texts as build settings. The placeholders live in App/LinkSettings.h;
# set any of these cache variables (e.g. -DSUMIRO_LINK_REVIEW=https://...) to build in a real value.
# Included from Classes/CMakeLists.txt after the sumiro_objects target exists.
set(SUMIRO_LINK_SETTINGS
    SUMIRO_LINK_REVIEW SUMIRO_LINK_ABOUT_AS SUMIRO_LINK_TWITTER
    SUMIRO_LINK_GAME_1 SUMIRO_LINK_GAME_2 SUMIRO_LINK_GAME_3 SUMIRO_LINK_GAME_4 SUMIRO_LINK_GAME_5
    SUMIRO_LINK_GAME_6 SUMIRO_LINK_GAME_7 SUMIRO_LINK_GAME_8 SUMIRO_LINK_GAME_9
    SUMIRO_TWEET_MESSAGE SUMIRO_EN_TWEET_MESSAGE)
foreach(setting IN LISTS SUMIRO_LINK_SETTINGS)
  set(${setting} "" CACHE STRING "Link or share text of the JNI bridge; empty keeps the placeholder of App/LinkSettings.h")
  if(NOT "${${setting}}" STREQUAL "")
    # A C string literal: escape backslashes and quotes of the value.
    string(REPLACE "\\" "\\\\" literal "${${setting}}")
    string(REPLACE "\"" "\\\"" literal "${literal}")
    set_property(SOURCE "${CMAKE_CURRENT_LIST_DIR}/NativeLauncher.cpp" TARGET_DIRECTORY sumiro_objects
                 APPEND PROPERTY COMPILE_DEFINITIONS "${setting}=\"${literal}\"")
  endif()
endforeach()
