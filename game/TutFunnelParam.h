// Tutorial-funnel step ids; each is reported once per install and remembered in the save.
#pragma once

#include <string>

namespace game {

// Holds the tutorial step ids as strings of digits whose numeric values rise in declaration order,
// with gaps between some of them. They are text, so a plain string comparison does not follow the
// funnel: "100" sorts before "20". Being inline static members, they have one shared definition
// however many source files include the header.
struct TutFunnelParam {
    static inline const std::string LoadToGameplay = "10";
    static inline const std::string LoadAOA = "20";
    static inline const std::string FirstRotate = "21";
    static inline const std::string FirstMove = "22";
    static inline const std::string FocusBaby = "30";
    static inline const std::string PickBabyFromCradle = "40";
    static inline const std::string ShowBanner = "50";
    static inline const std::string PutBabyInChangingTable = "60";
    static inline const std::string PopupRewardDiaper = "70";
    static inline const std::string PickUpBabyFromChangingTable = "100";
    static inline const std::string PutBabyInHighChair = "110";
    static inline const std::string PopupRewardCoffee = "120";
    static inline const std::string TakeCoffeeCup = "130";
    static inline const std::string FillCoffee = "140";
    static inline const std::string DrinkCoffee = "150";
    static inline const std::string ShowLevelComplete = "160";
    static inline const std::string NextLevel = "170";
};

}  // namespace game
