#pragma once

// The grey that stands for a colour in a disabled picture: 0.3 R + 0.59 G + 0.11 B, rounded to
// the nearest whole number, halves to the even one.
int GreyLevel(int red, int green, int blue);
