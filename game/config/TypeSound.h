// The ids of the game's sound effects. None plays nothing.
#pragma once

#include <cstdint>

#include "engine/base/EnumNames.h"

namespace game {

// Numbers the sound effects and, through LUMORA_ENUM, gives each number a name. The values are
// written out, so adding an id in the middle does not shift the others. They form two runs, 0 to
// 30 and 1000 to 1011, with None below both.
enum class TypeSound : std::int32_t {
    None = -1,
    Button = 0,
    OpenPopup = 1,
    ClosePopup = 2,
    PickItem = 3,
    ThrowItem = 4,
    Impact = 5,
    Drink = 6,
    OpenDoor = 7,
    CloseDoor = 8,
    OpenFridge = 9,
    ToasterDone = 10,
    FireExtinguisher = 11,
    PlaceBaby = 12,
    BallTap = 13,
    ChangeClothes = 14,
    ButtonClick = 15,
    CrackEgg = 16,
    TomatoSquish = 17,
    Ding = 18,
    QuestComplete = 19,
    PlaceItem = 20,
    KickBall = 21,
    BabyGrow = 22,
    RewardSpawn = 23,
    StarCollect = 24,
    StepComplete = 25,
    BasketballSound = 26,
    PillowPuff = 27,
    CeramicBreak = 28,
    ToiletPaper = 29,
    GoodsDelivered = 30,
    // The jump from 30 to 1000 makes the values a poor fit for array indexes; SoundConfig keys a
    // hash map by them instead.
    MicrowaveOpen = 1000,
    MicrowaveClose = 1001,
    SkinOffer = 1002,
    ToiletFlush = 1003,
    DartArrowHit = 1004,
    ChewBread = 1005,
    DigSoil = 1006,
    PlantSeed = 1007,
    Harvest = 1008,
    Purchase = 1009,
    VacuumSuck = 1010,
    EarnMoney = 1011,
};
// An id added to the enum has to be added to this list too, or it goes without a name.
LUMORA_ENUM(TypeSound, None, Button, OpenPopup, ClosePopup, PickItem, ThrowItem, Impact, Drink,
            OpenDoor, CloseDoor, OpenFridge, ToasterDone, FireExtinguisher, PlaceBaby, BallTap,
            ChangeClothes, ButtonClick, CrackEgg, TomatoSquish, Ding, QuestComplete, PlaceItem,
            KickBall, BabyGrow, RewardSpawn, StarCollect, StepComplete, BasketballSound, PillowPuff,
            CeramicBreak, ToiletPaper, GoodsDelivered, MicrowaveOpen, MicrowaveClose, SkinOffer,
            ToiletFlush, DartArrowHit, ChewBread, DigSoil, PlantSeed, Harvest, Purchase, VacuumSuck,
            EarnMoney)

}  // namespace game
