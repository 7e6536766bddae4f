// How a lower rank reaches a manager of a higher rank without including it: the lower rank names
// an interface and asks Provider<Interface>::Find(); the rank that serves the interface installs,
// from a static initialiser, the function that finds the implementation in the current world:
//
//   [[maybe_unused]] const bool installed = Provider<IGameDataOwner>::Install(&FindOwner);
//
// The installed function is fixed for the program's life; what it finds belongs to the world.
#pragma once

namespace game {

template <class Interface>
class Provider {
public:
    using Finder = Interface* (*)();

    static bool Install(Finder finder) {
        Slot() = finder;
        return true;
    }
    // The implementation in the current world; null when none is installed or none exists now.
    static Interface* Find() {
        Finder finder = Slot();
        return finder ? finder() : nullptr;
    }

private:
    static Finder& Slot() {
        static Finder finder = nullptr;
        return finder;
    }
};

}  // namespace game
