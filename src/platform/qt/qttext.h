// Text between the program (UTF-8 std::string) and Qt (QString).
#pragma once

#include <QString>

#include <string>

namespace platform::qt {

inline QString ToQString(const std::string& text) { return QString::fromStdString(text); }
inline std::string ToStdString(const QString& text) { return text.toStdString(); }

}  // namespace platform::qt
