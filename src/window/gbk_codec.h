#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace zorvanta {

// The program's texts are GBK bytes; the widgets show Unicode.
QString decodeGbk(std::string_view gbk);
std::string encodeGbk(const QString& text);

}  // namespace zorvanta
