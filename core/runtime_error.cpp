/*
 * Maps each error number to its Japanese description, which is used both as the std::runtime_error
 * message and as the stored description.
 */
#include "core/runtime_error.h"

RuntimeError::RuntimeError(Number number)
    : std::runtime_error(descriptionOf(number)), number_(number), description_(descriptionOf(number))
{
}

std::string RuntimeError::descriptionOf(Number number)
{
    switch (number) {
    case InvalidArgument:
        return "プロシージャの呼び出し、または引数が不正です。";
    case Overflow:
        return "オーバーフローしました。";
    case SubscriptOutOfRange:
        return "インデックスが有効範囲にありません。";
    case DivisionByZero:
        return "0 で除算しました。";
    case TypeMismatch:
        return "型が一致しません。";
    }
    // Any number outside the five listed cases gets the generic application-defined text.
    return "アプリケーション定義またはオブジェクト定義のエラーです。";
}
