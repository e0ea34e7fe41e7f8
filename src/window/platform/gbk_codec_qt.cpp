// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// GBK conversion through Qt's codecs (ICU), where Qt has them: the Linux build.
#include <QStringDecoder>
#include <QStringEncoder>

#include "window/platform/gbk_codec.h"

namespace zorvanta {

// A Qt built without ICU has no GBK codec; its converters are then invalid and give nothing.
bool gbkConversionAvailable() {
    return QStringDecoder("GBK").isValid() && QStringEncoder("GBK").isValid();
}

// Both converters are stateless and live on the GUI thread, so one of each serves every call.
QString decodeGbk(std::string_view gbk) {
    static QStringDecoder decoder("GBK", QStringDecoder::Flag::Stateless);
    return decoder.decode(QByteArrayView(gbk.data(), static_cast<qsizetype>(gbk.size())));
}

std::string encodeGbk(const QString& text) {
    static QStringEncoder encoder("GBK", QStringEncoder::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace zorvanta
