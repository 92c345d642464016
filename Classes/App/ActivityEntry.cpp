/*
 * Carries out the Java side's requests by forwarding them to the progress manager, the popup
 * layer, the engine's application object and the log, keeping no state of its own.
 */
#include "App/ActivityEntry.h"

#include "Data/MessageConstants.h"
#include "Manager/ProgressManager.h"
#include "Screens/FrameLayer.h"
#include "ember/Application.h"
#include "ember/Log.h"

void ActivityEntry::provideIncentive() {
    ProgressManager::getInstance()->provideIncentive();
}

// Creating the popup already puts it on the current scene layer.
void ActivityEntry::showFrameLayer() {
    FrameLayer::createWithText(FrameLayer::ONE_BUTTON, MessageConstants::FrameLayer::NOT_HINT_MOVIE,
                               FrameLayer::fileName::WARNING);
}

bool ActivityEntry::isJapan() {
    auto* application = ember::Application::getInstance();
    // Without an application object the answer is false, so NativeLauncher::openTweetDialog then
    // picks the English text.
    return application && application->getCurrentLanguage() == ember::LanguageType::JAPANESE;
}

void ActivityEntry::executeCpp(const std::string& text) {
    ember::log("%s", text.c_str());
}
