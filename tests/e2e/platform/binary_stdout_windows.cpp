// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows opens standard output in text mode, which writes every LF as CR LF: the sheet's
// own CR LF would come out as CR CR LF. Linked into the program, this puts standard output in
// binary mode before main runs.
#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace {

const int binaryStdout = _setmode(_fileno(stdout), _O_BINARY);

}  // namespace
