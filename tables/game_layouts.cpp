#include "tables/game_layouts.h"

namespace vlm {

// clang-format off
const std::array<std::int32_t, GameVariantCount + 1> GameSignatureOffsets = {
    0,
    0x33841,  // variant 1
    0x33803,  // variant 2
    0x3380D,  // variant 3
};

// One column of offsets per variant. For the first nine fields variant 2 lies
// 0x2C below variant 1 and variant 3 another 8 below; the last two are shared.
const std::array<GameLayoutOffsets, GameVariantCount + 1> GameLayouts = {{
    //  carNumbers carColours helmetColours suitColours ratingA  ratingB  teamHp   palette  drivingAids playersHp gripPatch
    {   0,         0,         0,            0,          0,       0,       0,       0,       0,          0,        0       },
    {   0x25D38,   0x26B24,   0x26C4B,      0x26EBD,    0x26AD4, 0x26AFC, 0x26AAC, 0x1F0F5, 0x1E4FF,    0x04D88,  0x04ED7 },
    {   0x25D0C,   0x26AF8,   0x26C1F,      0x26E91,    0x26AA8, 0x26AD0, 0x26A80, 0x1F0C9, 0x1E4D3,    0x04D88,  0x04ED7 },
    {   0x25D04,   0x26AF0,   0x26C17,      0x26E89,    0x26AA0, 0x26AC8, 0x26A78, 0x1F0C1, 0x1E4CB,    0x04D88,  0x04ED7 },
}};
// clang-format on

}  // namespace vlm
