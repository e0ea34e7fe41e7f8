// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace zorvanta {

class MixedButton;

// "随机混合出题" as a screen reader meets it: a push button named by its caption, described
// by its hint, with a second action besides the press: the batch a right press starts.
class MixedButtonAccessible : public QAccessibleWidget {
  public:
    explicit MixedButtonAccessible(MixedButton* button);

    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    QString localizedActionDescription(const QString& action) const override;
    void doAction(const QString& action) override;

  private:
    MixedButton* button() const;
};

}  // namespace zorvanta
