#pragma once
// The kind of element a centreline screen or diagram opens with, and the name
// of its base point.

#include "road/KitenYouso.h"

#include <QString>
#include <cstdint>

// The kind of KeisanSyurui: 2 a circular curve, 3 a clothoid, any other
// number a straight.
Youso elementKind(int16_t KeisanSyurui);

// The name of the base point of an element of kind, in messages and
// diagrams: "ＢＰ", "ＢＣ" or "ＫＡ".
QString basePointName(Youso kind);

// The turning sign rule of an element of kind, as its base frame and its
// diagram show it: "＋Ｒ ： 右回り  －Ｒ ： 左回り" for a circular curve, the
// same of A for a clothoid, none for a straight.
QString turningRule(Youso kind);
