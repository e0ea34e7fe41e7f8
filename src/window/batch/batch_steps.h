// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zorvanta {

// The work of one batch step in each mode: the same commands as the buttons'.
class BatchSteps {
  public:
    // A row of the checked operation ("单行批量出题").
    virtual void selectedOperationRow() = 0;
    // A row of an operation drawn at random ("随机行批量出题").
    virtual void randomOperationRow() = 0;
    // One problem of an operation drawn at random ("随机混合出题").
    virtual void randomMixedProblem() = 0;

  protected:
    ~BatchSteps() = default;
};

}  // namespace zorvanta
