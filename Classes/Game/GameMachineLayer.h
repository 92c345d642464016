#pragma once

#include "Objects/ObjectLayer.h"

namespace ember {
class Widget;
}  // namespace ember

/// The handheld game machine, opened from the diary. The player turns it over, opens the battery
/// lid and inserts both batteries; a cassette inserted then lights its game's screen, and a tap
/// opens the game host with that game. After a win the machine opens the fan corner, whose
/// drawer the game unlocked; after the first clear it offers a random game as a free replay.
class GameMachineLayer : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "GameMachineLayer.csb";

    /// A new close-up; the diary adds it as its child. nullptr when the layer base fails.
    static GameMachineLayer* create();
    /// Finds the parts and binds the tap on the machine; a file missing one of them leaves the
    /// machine inert.
    bool init() override;
    /// The screens and batteries from the game state, the free replay's random screen after the
    /// first clear, and the fan corner 2 s after a win, once a visit.
    void loadLayer() override;

    /// Whether a battery is selected in the item bar.
    static bool haveBattery();
    /// Whether a cassette is selected in the item bar.
    static bool haveCassete();
    /// The machine's pictures carry no text, so there is nothing to translate.
    void localize();

private:
    /// Whether every part of the machine was found in the scene file.
    bool hasParts() const;
    /// The tap on the machine: open a lit game, else handle the batteries, else take a cassette.
    void tapMachine();
    /// Turns the machine over: its back shows with the closed lid.
    void open();
    /// Opens the lid: the battery slots show.
    void openLid();
    /// The selected battery goes into its slot; with both in, the machine turns back 2 s later.
    void addBattery();
    /// The lid closes and 0.5 s later the front shows again.
    void turnOver();
    /// The selected cassette goes in; its screen lights up 2.7 s later.
    void addCassete();
    /// Adds the game host for the lit screen.
    void openGame();
    /// The fan corner 2 s from now, unless already scheduled since the last game was opened.
    void scheduleFanView();

    bool fanViewFlg = false;  // the fan corner is scheduled and no game opened since
    ember::Widget* screen1 = nullptr;
    ember::Widget* screen2 = nullptr;
    ember::Widget* cassette1 = nullptr;
    ember::Widget* cassette2 = nullptr;
    ember::Widget* leftSlot = nullptr;
    ember::Widget* rightSlot = nullptr;
    ember::Widget* lid = nullptr;
    ember::Widget* back = nullptr;
    ember::Widget* obj = nullptr;
};
