// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "problems/pad_texts.h"

namespace zorvanta {

// create fills the four pads with one to three spaces and the empty text; release swaps each with
// a fresh empty string, so its buffer is freed, not only cleared.
void PadTexts::create() {
    padOne = " ";
    padTwo = "  ";
    padThree = "   ";
    padNone = "";
    created_ = true;
}

void PadTexts::release() {
    for (std::string* pad : {&padThree, &padTwo, &padOne, &padNone}) {
        std::string().swap(*pad);
    }
    created_ = false;
}

}  // namespace zorvanta
