// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/startup/startup.h"

int main(int argc, char** argv) {
    return zorvanta::startProgram(argc, argv);
}
