// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The form as the desktop shows it: whatever font and palette the desktop's theme gives (the
// suite runs this under GNOME's theme at 13 points, light and dark, and with no theme), every
// text fits its control, the count field and the output box keep the form's colours, texts
// stand out from their backgrounds at 4.5:1 and the outlines of the controls at 3:1.

#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTest>
#include <cmath>

#include "started_window.h"
#include "window/controls/count_field.h"
#include "window/form/form_look.h"

using namespace zorvanta;
using zorvanta::testing::StartedWindow;

namespace {

constexpr double textContrast = 4.5;
constexpr double outlineContrast = 3.0;
// Qt's line edit keeps two pixels between its frame's inside and the text, on both sides.
constexpr int lineEditTextMargin = 2;

const char* const radioButtons[] = {controls::addButton,         controls::subtractButton,
                                    controls::multiplyButton,    controls::divideButton,
                                    controls::twentyRangeButton, controls::hundredRangeButton};
const char* const pushButtons[] = {controls::singleRowButton,       controls::randomRowButton,
                                   controls::batchSingleRowsButton, controls::batchRandomRowsButton,
                                   controls::mixedButton,           controls::printButton};

QStyleOptionButton buttonOption(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return option;
}

// Where a control draws its text, and the text: both as the control's style and font have them.
struct TextPlace {
    QRect area;
    QString text;
};

TextPlace textPlace(const QWidget& control) {
    const QStyle& style = *control.style();
    if (const auto* radio = qobject_cast<const QRadioButton*>(&control)) {
        const QStyleOptionButton option = buttonOption(*radio);
        return {style.subElementRect(QStyle::SE_RadioButtonContents, &option, radio),
                radio->text()};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        const QStyleOptionButton option = buttonOption(*button);
        return {style.subElementRect(QStyle::SE_PushButtonContents, &option, button),
                button->text()};
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return {label->contentsRect(), label->text()};
    }
    if (const auto* field = qobject_cast<const QLineEdit*>(&control)) {
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth = style.pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        const QRect contents = style.subElementRect(QStyle::SE_LineEditContents, &option, field);
        return {contents.adjusted(lineEditTextMargin, 0, -lineEditTextMargin, 0), field->text()};
    }
    const auto& group = dynamic_cast<const QGroupBox&>(control);
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label =
        style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
    return {label.intersected(group.rect()), group.title()};
}

// How far the circle of a radio button stands out from the window, where it stands out
// least: along each of 32 rays from the circle's centre, the pixel that stands out most, and
// of those the weakest. Anti-aliased edge pixels do not count against a ray that crosses the
// full line.
double circleContrast(QRadioButton& button) {
    const QStyleOptionButton option = buttonOption(button);
    const QRect indicator =
        button.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &button);
    const QImage image = button.grab().toImage();
    const QColor window = button.palette().color(QPalette::Window);
    const QPointF centre = QRectF(indicator).center();
    const double reach = indicator.width() / 2.0 + 1;
    constexpr int rays = 32;
    double weakest = 21;
    for (int ray = 0; ray < rays; ++ray) {
        const double angle = 2 * M_PI * ray / rays;
        double strongest = 1;
        // From outside the dot of a checked button to past the circle.
        for (double distance = reach / 2; distance <= reach; distance += 0.25) {
            const QPoint at =
                (centre + QPointF(std::cos(angle), std::sin(angle)) * distance).toPoint();
            if (image.rect().contains(at)) {
                strongest = std::max(strongest, contrastRatio(image.pixelColor(at), window));
            }
        }
        weakest = std::min(weakest, strongest);
    }
    return weakest;
}

}  // namespace

class FormLookTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void init() { started = std::make_unique<StartedWindow>(); }
    void cleanup() { started.reset(); }

    void textsFitTheirControls_data();
    void textsFitTheirControls();
    void fieldAndBoxKeepTheFormsColours();
    void textsStandOut();
    void outlinesStandOut();
    void radioCirclesStandOut();

  private:
    std::unique_ptr<StartedWindow> started;
};

// Under a desktop's theme, the theme has given its font and palette.
void FormLookTest::initTestCase() {
    const QFont desktopFont = QApplication::font();
    const QColor desktopWindow = QApplication::palette().color(QPalette::Window);
    qInfo() << "desktop font" << desktopFont.toString() << "window" << desktopWindow.name();
    const QByteArray points = qgetenv("ZORVANTA_DESKTOP_FONT_POINTS");
    if (!points.isEmpty()) {
        QCOMPARE(desktopFont.pointSize(), points.toInt());
    }
    const QByteArray palette = qgetenv("ZORVANTA_DESKTOP_PALETTE");
    if (!palette.isEmpty()) {
        QCOMPARE(desktopWindow.lightness() < 128, palette == "dark");
    }
}

void FormLookTest::textsFitTheirControls_data() {
    QTest::addColumn<QString>("control");
    for (const char* name : radioButtons) {
        QTest::newRow(name) << QString::fromUtf8(name);
    }
    for (const char* name : pushButtons) {
        QTest::newRow(name) << QString::fromUtf8(name);
    }
    for (const char* name :
         {controls::operationLabel, controls::rangeGroup, controls::countField}) {
        QTest::newRow(name) << QString::fromUtf8(name);
    }
}

void FormLookTest::textsFitTheirControls() {
    QFETCH(QString, control);
    const auto* widget = started->window->findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    const TextPlace place = textPlace(*widget);
    const QFontMetrics metrics = widget->fontMetrics();
    const int width = metrics.horizontalAdvance(place.text);
    qInfo().noquote() << place.text << width << "of" << place.area.width() << "pixels wide,"
                      << metrics.height() << "of" << place.area.height() << "high";
    QVERIFY(!place.text.isEmpty());
    QVERIFY2(width <= place.area.width(), qPrintable(place.text + QStringLiteral(" is cut")));
    QVERIFY2(metrics.height() <= place.area.height() + 2,
             qPrintable(place.text + QStringLiteral(" is too high")));
}

// The count field's prompt is grey on white and the output box black on white, whatever the
// desktop's palette, as rendered.
void FormLookTest::fieldAndBoxKeepTheFormsColours() {
    auto* field = started->control<CountField>(controls::countField);
    const QImage fieldImage = field->grab().toImage();
    QCOMPARE(fieldImage.pixelColor(field->width() / 2, field->height() - 4), QColor(Qt::white));
    QCOMPARE(field->palette().color(QPalette::Active, QPalette::Text), QColor(128, 128, 128));
    QWidget* box = started->control(controls::outputBox);
    const QImage boxImage = box->grab().toImage();
    QCOMPARE(boxImage.pixelColor(box->width() / 2, box->height() / 2), QColor(Qt::white));
    QCOMPARE(box->palette().color(QPalette::Text), QColor(Qt::black));
}

// The colours a control draws its text in and on: a push button's own face; a label, a radio
// button and the group's title lie on the window.
std::pair<QPalette::ColorRole, QPalette::ColorRole> textColours(const QWidget& control) {
    if (qobject_cast<const QPushButton*>(&control) != nullptr) {
        return {QPalette::ButtonText, QPalette::Button};
    }
    if (qobject_cast<const QAbstractScrollArea*>(&control) != nullptr) {
        return {QPalette::Text, QPalette::Base};
    }
    return {QPalette::WindowText, QPalette::Window};
}

// The texts of the form's controls, enabled and disabled; the count field's prompt keeps the
// form's own grey.
void FormLookTest::textsStandOut() {
    QStringList names;
    for (const char* name : radioButtons) {
        names << QString::fromUtf8(name);
    }
    for (const char* name : pushButtons) {
        names << QString::fromUtf8(name);
    }
    for (const char* name : {controls::operationLabel, controls::rangeGroup, controls::outputBox}) {
        names << QString::fromUtf8(name);
    }
    double weakest = 21;
    for (const QString& name : names) {
        const auto* control = started->window->findChild<QWidget*>(name);
        QVERIFY2(control != nullptr, qPrintable(name));
        const auto [textRole, backgroundRole] = textColours(*control);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled}) {
            const QColor text = control->palette().color(group, textRole);
            const QColor background = control->palette().color(group, backgroundRole);
            const double ratio = contrastRatio(text, background);
            QVERIFY2(ratio >= textContrast,
                     qPrintable(QStringLiteral("%1 (group %2): %3 on %4, %5:1")
                                    .arg(name)
                                    .arg(group)
                                    .arg(text.name(), background.name())
                                    .arg(ratio)));
            weakest = std::min(weakest, ratio);
        }
    }
    qInfo() << "weakest text" << weakest << ": 1";
}

// The shades the frames and the buttons' edges are drawn in.
void FormLookTest::outlinesStandOut() {
    const QPalette& colours = started->window->palette();
    for (const QPalette::ColorRole shade : {QPalette::Dark, QPalette::Shadow}) {
        const double ratio = contrastRatio(colours.color(shade), colours.color(QPalette::Window));
        QVERIFY2(ratio >= outlineContrast, qPrintable(QString::number(ratio)));
        qInfo() << "outline shade" << shade << ratio << ": 1";
    }
}

void FormLookTest::radioCirclesStandOut() {
    double weakest = 21;
    for (const char* name : radioButtons) {
        weakest = std::min(weakest, circleContrast(*started->control<QRadioButton>(name)));
    }
    qInfo() << "weakest radio circle outline" << weakest << ": 1";
    QVERIFY(weakest >= outlineContrast);
}

QTEST_MAIN(FormLookTest)
#include "form_look_test.moc"
