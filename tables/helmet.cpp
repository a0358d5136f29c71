// The helmet, seen from the side facing right: 14 bands of four rows (three
// in the band's colour, a black separator), the visor rim and the visor.
// Offsets are x1, x2 from the helmet's left edge; rows run top to bottom.
#include "tables/picture_tables.h"

namespace vlm {

constexpr std::array<std::array<HelmetSpan, 4>, HelmetBandCount> HelmetBands = {{
    //  row 1     row 2     row 3     row 4 (black)      band  slot
    {{{20, 36}, {17, 39}, {15, 42}, {13, 44}}},  //  0     2
    {{{11, 47}, {10, 49}, {8, 52}, {7, 53}}},    //  1     3
    {{{6, 55}, {5, 56}, {5, 57}, {4, 58}}},      //  2     4
    {{{3, 59}, {3, 60}, {2, 60}, {1, 60}}},      //  3     5
    {{{31, 61}, {30, 62}, {30, 62}, {31, 32}}},  //  4     6  (front, beside band 5)
    {{{1, 28}, {1, 27}, {0, 27}, {0, 27}}},      //  5     7  (back, on band 4's rows)
    {{{0, 27}, {0, 29}, {0, 29}, {0, 31}}},      //  6     8
    {{{0, 31}, {0, 32}, {0, 32}, {0, 33}}},      //  7     9
    {{{0, 33}, {0, 35}, {1, 35}, {1, 36}}},      //  8    10
    {{{1, 36}, {1, 37}, {2, 37}, {2, 38}}},      //  9    11
    {{{2, 68}, {3, 68}, {3, 68}, {3, 68}}},      // 10    12
    {{{4, 68}, {4, 68}, {4, 67}, {5, 67}}},      // 11    13
    {{{5, 67}, {5, 66}, {6, 65}, {7, 64}}},      // 12    14
    {{{7, 64}, {8, 63}, {8, 62}, {9, 60}}},      // 13    15
}};

// From y 164, in slot 6's colour.
constexpr std::array<HelmetSpan, 16> VisorRimSpans = {{
    {30, 35},
    {30, 35},
    {31, 36},
    {31, 36},
    {33, 37},
    {33, 37},
    {34, 37},
    {34, 38},
    {35, 38},
    {35, 39},
    {37, 40},
    {37, 42},
    {38, 44},
    {38, 68},
    {39, 68},
    {39, 68},
}};

// From y 165, in slot 0's colour.
constexpr std::array<HelmetSpan, 11> VisorSpans = {{
    {37, 63},
    {38, 63},
    {38, 64},
    {39, 64},
    {39, 65},
    {39, 65},
    {40, 66},
    {40, 66},
    {41, 67},
    {42, 67},
    {46, 68},
}};

constexpr std::array<std::uint8_t, 16> IdentityColours = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

}  // namespace vlm
