#pragma once

// The paella's states. A drag counts up from the step that awaits it: one more while the tool is
// held, and two more once it has done its job. A knife counts up by one as each cut begins and ends.

namespace zembrolia::paella {

/// What slides in next, or out. Arrivals are odd, and a departure is its arrival plus one.
enum class Group {
    BoardAndBulb = 1,
    FlatKnife = 3,
    FlatKnifeLeaves = 4,
    Cloves = 5,
    Clove1 = 7,
    Clove1Chopped = 8,
    Clove2 = 9,
    Clove2Chopped = 10,
    Clove3 = 11,
    Clove3Chopped = 12,
    Clove4 = 13,
    GarlicLeaves = 14,
    Sausage = 15,
    SausageLeaves = 16,
    Stove = 17,
    Jug = 19,
    JugLeaves = 20,
    RawSquid = 21,
    Tongs = 23,
    StoveLeaves = 24,
    SquidBoard = 25,
    SquidBoardLeaves = 26,
    StoveAgain = 27,
    Oil = 29,
    OilLeaves = 30,
    Onion = 31,
    OnionLeaves = 32,
    Garlic = 33,
    GarlicTrayLeaves = 34,
    GarlicSpoon = 35,
    GarlicSpoonLeaves = 36,
    Peppers = 37,
    Chorizo = 39,
    ChorizoLeaves = 40,
    ChorizoSpoon = 41,
    ChorizoSpoonLeaves = 42,
    Chicken = 43,
    FriedSquid = 45,
    FriedSquidLeaves = 46,
    Cuttlefish = 47,
    CuttlefishLeaves = 48,
    Ketchup = 49,
    KetchupLeaves = 50,
    Stock = 51,
    StockLeaves = 52,
    Salt = 53,
    SaltLeaves = 54,
    Rice = 55,
    RiceLeaves = 56,
    RiceSpoon = 57,
    RiceSpoonLeaves = 58,
    Prawns = 59,
    PrawnsLeave = 60,
    Clams = 61,
    ClamsLeave = 62,
    Lid = 63,
    LidOff = 65,
    LidLeaves = 66,
    Lemon = 67,
    LemonLeaves = 68,
    Parsley = 69,
    ParsleyLeaves = 70,
    Plates = 71,
    StoveOff = 73,  ///< Comes between the lid and the lemon.
};

constexpr Group following(Group group) {
    return Group{static_cast<int>(group) + 1};
}

enum GarlicStep {
    AwaitBulb = 0,
    AwaitFlatKnife = 3,
    AwaitSmash = 5,
    Smashed = 6,
    AwaitClove = 7,
    LayingOutCloves = 8,
    FirstChop = 9,  ///< Two taps, and so four steps, for each clove.
    LastChop = 23,
};

enum ChorizoStep { FirstSlice = 1, LastSlice = 15 };

enum CookStep {
    AwaitKnob = 1,
    AwaitJug = 5,
    AwaitRawSquid = 9,
    AwaitTongs = 13,
    HoldFriedSquid = 16,
    SquidOnTray = 17,
    FirstSquidCut = 19,
    LastSquidCut = 27,
    AwaitKnobAgain = 31,
    AwaitOil = 33,
    AwaitOnion = 37,
    AwaitGarlic = 40,
    AwaitGarlicStir = 43,
    ChoosePepper = 47,
    PepperSettled = 49,
    AwaitChorizo = 50,
    Tipping = 52,
    AwaitChorizoStir = 53,
    ChooseChicken = 55,
    ChickenSettled = 56,
    AwaitFriedSquid = 58,
    AwaitCuttlefish = 60,
    AwaitKetchup = 63,
    AwaitStock = 66,
    AwaitSalt = 69,
    AwaitRice = 72,
    AwaitRiceStir = 75,
    AwaitPrawn = 80,
    HoldPrawn = 81,
    AwaitClam = 83,
    HoldClam = 84,
    AwaitLid = 86,
    AwaitLidOff = 89,
    AwaitLemon = 92,
    AwaitParsley = 95,
    ChoosePlate = 100,
    Serving = 101,
    Finished = 103,
    AwaitKnobOff = 105,
};

enum class Choice {
    None = 0,
    PepperChosen = 1,
    PepperConfirmed = 2,
    ChickenChosen = 3,
    ChickenConfirmed = 4,
    PlateChosen = 5,
    PlateConfirmed = 7,
};

/// Whether a knife whose taps run from `first` to `last` is ready for one.
constexpr bool awaitsCut(int step, int first, int last) {
    return step >= first && step <= last && (step - first) % 2 == 0;
}

}  // namespace zembrolia::paella
