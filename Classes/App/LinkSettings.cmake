# Links, share texts, the keypad's pass code and the ad network's keys as build settings. The
# placeholders live in App/LinkSettings.h; set any of these cache variables (e.g.
# -DSUMIRO_LINK_REVIEW=https://...) to build in a real value.
# Included from Classes/CMakeLists.txt after the sumiro_objects target exists.
set(SUMIRO_LINK_SETTINGS
    SUMIRO_LINK_REVIEW SUMIRO_LINK_ABOUT_AS SUMIRO_LINK_TWITTER
    SUMIRO_LINK_GAME_1 SUMIRO_LINK_GAME_2 SUMIRO_LINK_GAME_3 SUMIRO_LINK_GAME_4 SUMIRO_LINK_GAME_5
    SUMIRO_LINK_GAME_6 SUMIRO_LINK_GAME_7 SUMIRO_LINK_GAME_8 SUMIRO_LINK_GAME_9
    SUMIRO_TWEET_MESSAGE SUMIRO_EN_TWEET_MESSAGE SUMIRO_LINK_LINE_AT SUMIRO_KEYBOARD_PASSCODE
    SUMIRO_NATIVE_AD_API_KEY SUMIRO_NATIVE_AD_SPOT_ID SUMIRO_NATIVE_AD_OTHER_API_KEY SUMIRO_NATIVE_AD_OTHER_SPOT_ID)
foreach(setting IN LISTS SUMIRO_LINK_SETTINGS)
  set(${setting} "" CACHE STRING "A build setting of App/LinkSettings.h; empty keeps its placeholder")
  if(NOT "${${setting}}" STREQUAL "")
    # A C string literal: escape backslashes and quotes of the value.
    string(REPLACE "\\" "\\\\" literal "${${setting}}")
    string(REPLACE "\"" "\\\"" literal "${literal}")
    target_compile_definitions(sumiro_objects PRIVATE "${setting}=\"${literal}\"")
  endif()
endforeach()
