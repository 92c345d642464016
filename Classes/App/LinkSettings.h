#pragma once

// The store pages, the social accounts, the share texts, the keypad's pass code and the native
// advertisement network's keys: settings of the build, not of the game, kept out of the code in
// this one place. The values below are placeholders. A release
// build sets any of them with the CMake cache variable of the same name, e.g.
//   cmake -DSUMIRO_LINK_REVIEW=https://play.example/store/apps/details?id=... ...
// which App/LinkSettings.cmake turns into a compile definition that wins over the placeholder.

// The game's own store page (review buttons of the clear scene and the menu).
#ifndef SUMIRO_LINK_REVIEW
#define SUMIRO_LINK_REVIEW "https://example.com/store/sumiro"
#endif
// The maker's developer page in the store (menu).
#ifndef SUMIRO_LINK_ABOUT_AS
#define SUMIRO_LINK_ABOUT_AS "https://example.com/store/developer"
#endif
// The maker's account on the social network (menu).
#ifndef SUMIRO_LINK_TWITTER
#define SUMIRO_LINK_TWITTER "https://example.com/social/maker"
#endif
// The store pages of the maker's other games; the in-house advertisement uses the first four.
#ifndef SUMIRO_LINK_GAME_1
#define SUMIRO_LINK_GAME_1 "https://example.com/store/game-1"
#endif
#ifndef SUMIRO_LINK_GAME_2
#define SUMIRO_LINK_GAME_2 "https://example.com/store/game-2"
#endif
#ifndef SUMIRO_LINK_GAME_3
#define SUMIRO_LINK_GAME_3 "https://example.com/store/game-3"
#endif
#ifndef SUMIRO_LINK_GAME_4
#define SUMIRO_LINK_GAME_4 "https://example.com/store/game-4"
#endif
#ifndef SUMIRO_LINK_GAME_5
#define SUMIRO_LINK_GAME_5 "https://example.com/store/game-5"
#endif
#ifndef SUMIRO_LINK_GAME_6
#define SUMIRO_LINK_GAME_6 "https://example.com/store/game-6"
#endif
#ifndef SUMIRO_LINK_GAME_7
#define SUMIRO_LINK_GAME_7 "https://example.com/store/game-7"
#endif
#ifndef SUMIRO_LINK_GAME_8
#define SUMIRO_LINK_GAME_8 "https://example.com/store/game-8"
#endif
#ifndef SUMIRO_LINK_GAME_9
#define SUMIRO_LINK_GAME_9 "https://example.com/store/game-9"
#endif
// The share texts of the tweet dialog: store short-links, the title and a line about the game.
#ifndef SUMIRO_TWEET_MESSAGE
#define SUMIRO_TWEET_MESSAGE "Sumiro 〜夏の古民家からの脱出〜 https://example.com/s/sumiro"
#endif
#ifndef SUMIRO_EN_TWEET_MESSAGE
#define SUMIRO_EN_TWEET_MESSAGE "Sumiro: escape from a summer country house https://example.com/s/sumiro"
#endif
// The maker's account on the messaging service (the account popup).
#ifndef SUMIRO_LINK_LINE_AT
#define SUMIRO_LINK_LINE_AT "https://example.com/messaging/maker"
#endif
// The keypad's pass code: six digits.
#ifndef SUMIRO_KEYBOARD_PASSCODE
#define SUMIRO_KEYBOARD_PASSCODE "000000"
#endif
// The native advertisement network's keys (40 lower-case hex digits) and spots (six digits).
#ifndef SUMIRO_NATIVE_AD_API_KEY
#define SUMIRO_NATIVE_AD_API_KEY "0000000000000000000000000000000000000000"
#endif
#ifndef SUMIRO_NATIVE_AD_SPOT_ID
#define SUMIRO_NATIVE_AD_SPOT_ID "000000"
#endif
#ifndef SUMIRO_NATIVE_AD_OTHER_API_KEY
#define SUMIRO_NATIVE_AD_OTHER_API_KEY "0000000000000000000000000000000000000000"
#endif
#ifndef SUMIRO_NATIVE_AD_OTHER_SPOT_ID
#define SUMIRO_NATIVE_AD_OTHER_SPOT_ID "000000"
#endif
