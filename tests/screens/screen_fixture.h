#pragma once

#include "app/support/java_recorder.h"
#include "drive/navigator.h"
#include "engine/render/atlas_label.h"
#include "engine/render/text_label.h"
#include "save/player_status.h"
#include "save/saved_progress.h"
#include "screens/image_loader.h"
#include "screens/parts/popup.h"
#include "support/audio_recorder.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

#include <optional>

namespace support {

/// The real game on a fresh save, with its pictures loaded and an empty scene running.
class ScreenFixture : public ::testing::Test {
public:
    ScreenFixture() { restart(); }

    /// Closes the game and starts it anew on the same save.
    void restart()
    {
        java.reset();
        session.emplace(drive::SessionOptions{{KARTWHEEL_ASSETS_DIR, saves.path()}}, engine::Scene::create);
        go.emplace(*session);
        java.emplace();
        audio = &AudioRecorder::install();
        kart::ImageLoader::load();
    }

    template <class Screen>
    Screen& open()
    {
        session->stage().replaceScene(Screen::scene());
        session->step();
        return *session->find<Screen>();
    }

    template <class T>
    bool isInSight()
    {
        return session->find<T>([](T& node) { return node.isVisibleInTree(); }) != nullptr;
    }

    /// The numbers that can be seen in and below `root`, in drawing order.
    static std::vector<std::string> numbersIn(engine::Node* root)
    {
        std::vector<std::string> texts;
        kart::forEachInSubtree(root, [&](engine::Node& node) {
            if (auto* label = dynamic_cast<engine::AtlasLabel*>(&node); label && label->isVisibleInTree())
                texts.push_back(label->getText());
        });
        return texts;
    }

    /// Of the topmost popup; empty when none shows.
    std::string popupText()
    {
        const kart::Popup* popup = go->findPopup();
        return popup ? popup->getDescriptionLabel()->getText() : "";
    }

    static kart::PlayerStatus& status() { return *kart::PlayerStatus::getInstance(); }
    static void reachLevel(int level)
    {
        kart::progress::addExp(kart::getExpForLevel(level) - kart::progress::getExp());
    }

    /// From a catalogue that outlives a restart.
    static const kart::Item& item(std::string_view code)
    {
        static const kart::ItemDictionary catalogue = kart::createItemDictionary();
        for (const kart::ItemCategory category : kart::allItemCategories) {
            if (const kart::Item* found = findItem(catalogue, category, code))
                return *found;
        }
        throw std::invalid_argument(std::string(code));
    }

    TempDir saves;
    std::optional<drive::Session> session;
    std::optional<drive::Navigator> go;
    std::optional<JavaRecorder> java;
    AudioRecorder* audio = nullptr;
};

} // namespace support
