#pragma once

#include <cstdint>

// The calls behind the wrappers of native_code.h, with C linkage so that any native module of the
// application can make them.

extern "C" {

void initAllJni(int shorterSide, int longerSide, int options);
void initADynamicJni();
void displayADynamicJni(bool isShown);
void updateAdynamicGravityJni(const char* gravity);
void initAstJni();
void displayAstJni();
void displayAstForResultJni();
void nonDisplayAstJni();
void notificationConversionAstJni();
void initBeadJni();
void displayBeadJni();

void showReviewAlertJni();
void showZurazAppsAlertJni();
void showAppsJni();
void showRankingsJni();
void showRankingsForBoardIDJni(const char* boardId);
void reportScoreJni(const char* boardId, std::int64_t score);
void preloadAppNotifierJni();
void showAppNotifierJni();

void showAlertLevelUpProperty1Jni(std::int32_t value);
void showAlertLevelUpProperty2Jni(std::int32_t value);
void showAlertLevelUpProperty3Jni(std::int32_t value);
void showAlertErrorLevelJni();
void showAlertErrorCoinJni();

} // extern "C"
