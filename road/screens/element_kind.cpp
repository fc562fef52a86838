/*
 * Maps KeisanSyurui codes and element kinds to their display texts; each switch falls back to the
 * straight's value, so an unlisted code becomes a straight.
 */
#include "road/screens/element_kind.h"

Youso elementKind(int16_t KeisanSyurui)
{
    switch (KeisanSyurui) {
    case 2:
        return Youso::Tankyoku;
    case 3:
        return Youso::Kurosoido;
    default:
        return Youso::Tyokusen;
    }
}

QString basePointName(Youso kind)
{
    switch (kind) {
    case Youso::Tankyoku:
        return "ＢＣ";
    case Youso::Kurosoido:
        return "ＫＡ";
    case Youso::Tyokusen:
        break;
    }
    return "ＢＰ";
}

QString turningRule(Youso kind)
{
    switch (kind) {
    case Youso::Tankyoku:
        return "＋Ｒ ： 右回り  －Ｒ ： 左回り";
    case Youso::Kurosoido:
        return "＋Ａ ： 右回り  －Ａ ： 左回り";
    case Youso::Tyokusen:
        break;
    }
    // A straight gets an empty rule, which its frame hides anyway.
    return {};
}
