#include "widgets/GreyLevel.h"

int GreyLevel(int red, int green, int blue) {
    // In hundredths, so the weights are exact.
    const int hundredths = 30 * red + 59 * green + 11 * blue;
    const int whole = hundredths / 100;
    const int rest = hundredths % 100;
    return (rest > 50 || (rest == 50 && whole % 2 == 1)) ? whole + 1 : whole;
}
