// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/count_field.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <algorithm>

#include "count_text/count_rewrite.h"
#include "window/platform/gbk_codec.h"

namespace zorvanta {

namespace {

const QColor promptColour(128, 128, 128);
const QColor typedColour(0, 0, 0);
const QColor background(255, 255, 255);

// Only the ASCII digits and '-' pass; a fullwidth digit such as '１' or any other sign is refused.
bool isAllowedCharacter(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'-';
}

bool isPrintable(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

QString allowedCharacters(const QString& text) {
    QString allowed;
    std::copy_if(text.begin(), text.end(), std::back_inserter(allowed), isAllowedCharacter);
    return allowed;
}

}  // namespace

// The prompt starts in grey on a white base and stays until the field first gets the focus, which
// empties it.
CountField::CountField(const QString& prompt, QWidget* parent) : QLineEdit(prompt, parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, background);
    setPalette(colours);
    setTextColour(promptColour);
}

void CountField::setTextColour(const QColor& colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::Text, colour);
    setPalette(colours);
}

// A key is swallowed only when its text has a printable character that is not allowed: "a" filters
// to "" and is dropped, "5" passes. Keys with no printable text (arrows, Backspace) and Ctrl or
// Meta shortcuts, Ctrl+V among them, reach QLineEdit unfiltered.
void CountField::keyPressEvent(QKeyEvent* event) {
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (!shortcut && isPrintable(event->text()) &&
        allowedCharacters(event->text()) != event->text()) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// Characters committed by an input method bypass the key events and are filtered here.
void CountField::inputMethodEvent(QInputMethodEvent* event) {
    // The commit string loses its disallowed characters but keeps its replacement range, so "１2"
    // commits as "2" over the same span.
    const QString allowed = allowedCharacters(event->commitString());
    if (allowed != event->commitString()) {
        event->setCommitString(allowed, event->replacementStart(), event->replacementLength());
    }
    QLineEdit::inputMethodEvent(event);
}

void CountField::focusInEvent(QFocusEvent* event) {
    // Each real focus gain wipes what was there, prompt or typed count alike.
    if (event->reason() != Qt::PopupFocusReason) {
        setText(QString());
        setTextColour(typedColour);
    }
    QLineEdit::focusInEvent(event);
}

void CountField::focusOutEvent(QFocusEvent* event) {
    if (event->reason() != Qt::PopupFocusReason) {
        // The integer rewrite works on GBK bytes, so the text goes through GBK both ways; setText
        // runs only on a change, leaving an already tidy text, its cursor and undo history alone.
        const QString rewritten = decodeGbk(rewriteAsInteger(encodeGbk(text())));
        if (rewritten != text()) {
            setText(rewritten);
        }
    }
    QLineEdit::focusOutEvent(event);
}

}  // namespace zorvanta
