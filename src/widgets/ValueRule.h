#pragma once

// The clamp of the value rule that every numeric control and the generators' fields share: a
// value below min becomes min, then one above max becomes max (so max wins when the bounds
// cross).
constexpr int ClampToRange(int value, int min, int max) {
    if (value < min)
        value = min;
    if (value > max)
        value = max;
    return value;
}
