// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/tallyrow-script/snapshot.h"

#include "gui/units.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QSettings>

namespace tallyrow::script {
namespace {

// An empty record gives an empty array, so the snapshot still has its "messages" key, and the
// entries keep the order of the record.
QJsonArray messagesJson(const std::vector<RecordedMessage>& messages) {
    QJsonArray array;
    for (const RecordedMessage& m : messages) {
        array.append(QJsonObject{{QStringLiteral("title"), m.title},
                                 {QStringLiteral("text"), m.text},
                                 {QStringLiteral("buttons"), m.buttons},
                                 {QStringLiteral("icon"), m.icon},
                                 {QStringLiteral("answer"), m.answer}});
    }
    return array;
}

QJsonArray startedJson(const std::vector<StartedProgram>& started) {
    QJsonArray array;
    for (const StartedProgram& s : started) {
        // The arguments stay an array, so one that contains a blank is still a single entry and is
        // not mistaken for two.
        array.append(
            QJsonObject{{QStringLiteral("program"), s.program},
                        {QStringLiteral("arguments"), QJsonArray::fromStringList(s.arguments)}});
    }
    return array;
}

QJsonArray helpJson(const std::vector<HelpRequest>& help) {
    QJsonArray array;
    for (const HelpRequest& h : help) {
        array.append(
            QJsonObject{{QStringLiteral("file"), h.file}, {QStringLiteral("command"), h.command}});
    }
    return array;
}

// The first matching branch decides which extra keys are written. A control that is neither text
// box, button, label nor group box gets only the three keys common to all controls at the end. The
// text box is looked up by object name because TextBox comes from the window driver, not from a
// cast of the widget.
QJsonObject controlJson(const WindowDriver& window, const QWidget& control) {
    QJsonObject json;
    if (TextBox* box = window.textBoxNamed(control.objectName())) {
        json[QStringLiteral("text")] = QString::fromStdString(box->text());
        json[QStringLiteral("caret")] = static_cast<qint64>(box->selStart());
        json[QStringLiteral("width")] = box->width();
        // The widget reports pixels, so its height is converted to twips, the unit also used for
        // the window's geometry.
        json[QStringLiteral("height")] = pixelsToTwips(control.height());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        json[QStringLiteral("caption")] = button->text();
        // A plain push button has no "value" key at all, which keeps it distinct from an unticked
        // box, whose value is 0.
        if (button->isCheckable()) {
            json[QStringLiteral("value")] = button->isChecked() ? 1 : 0;
        }
    } else if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        json[QStringLiteral("caption")] = label->text();
    } else if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) {
        json[QStringLiteral("caption")] = frame->title();
    }
    // Visible as the program set it: a control of a minimized window is still visible.
    json[QStringLiteral("visible")] = control.isVisibleTo(&window.widget());
    // Qt also reports a control as disabled when a parent is, so disabling a group box shows up on
    // the controls inside it.
    json[QStringLiteral("enabled")] = control.isEnabled();
    json[QStringLiteral("backColor")] = static_cast<qint64>(window.backColorOf(control));
    return json;
}

QJsonObject menusJson(const QWidget& window) {
    QJsonObject menus;
    for (const QAction* item : menuItemsOf(window)) {
        // A separator shows a line, no text; "-" is the caption a separator is given.
        const QString caption = item->isSeparator() ? QStringLiteral("-") : item->text();
        // Items are keyed by object name, so a second item with the same name would replace the
        // first.
        menus[item->objectName()] = QJsonObject{{QStringLiteral("caption"), caption},
                                                {QStringLiteral("checked"), item->isChecked()},
                                                {QStringLiteral("enabled"), item->isEnabled()}};
    }
    return menus;
}

} // namespace

// Controls are keyed by object name, and QJsonObject keeps its keys sorted, so the order in which
// controlsOf yields them does not affect the output.
QJsonObject windowSnapshot(const WindowDriver& window) {
    const QWidget& w = window.widget();
    QJsonObject controls;
    for (const QWidget* control : controlsOf(w)) {
        controls[control->objectName()] = controlJson(window, *control);
    }
    const TwipsGeometry g = window.twipsGeometry();
    return QJsonObject{
        {QStringLiteral("caption"), w.windowTitle()},
        {QStringLiteral("visible"), w.isVisible()},
        {QStringLiteral("minimized"), w.isMinimized()},
        {QStringLiteral("topmost"), window.isTopmost()},
        {QStringLiteral("geometry"),
         QJsonArray{static_cast<double>(g.left), static_cast<double>(g.top),
                    static_cast<double>(g.width), static_cast<double>(g.height)}},
        {QStringLiteral("controls"), controls},
        {QStringLiteral("menus"), menusJson(w)},
        {QStringLiteral("state"), window.state()},
    };
}

QJsonObject settingsSnapshot(const QString& iniFile) {
    QJsonObject sections;
    // Only a regular file is read: opening a FIFO in its place would wait for ever.
    if (iniFile.isEmpty() || !QFileInfo(iniFile).isFile()) {
        return sections;
    }
    QSettings file(iniFile, QSettings::IniFormat);
    // The key is resolved against the group open at the time of the call, so the same lambda
    // serves top-level keys and those inside a section. For a line Title=a,b QSettings returns the
    // list "a", "b", which is joined back to "a,b".
    const auto valueText = [&file](const QString& key) {
        const QVariant value = file.value(key);
        // An unquoted text with commas reads back as a list; the file holds one text.
        return value.typeId() == QMetaType::QStringList
                   ? value.toStringList().join(QLatin1Char(','))
                   : value.toString();
    };
    // Call this only between beginGroup and endGroup: allKeys descends into subgroups, so at the
    // top level it would return the keys of every section.
    const auto keysOf = [&] {
        QJsonObject keys;
        for (const QString& key : file.allKeys()) {
            keys[key] = valueText(key);
        }
        return keys;
    };
    // Keys outside any section are the file's [General] section.
    QJsonObject general;
    // childKeys stays at the top level, unlike allKeys, so keys of named sections are not repeated
    // here.
    for (const QString& key : file.childKeys()) {
        general[key] = valueText(key);
    }
    if (!general.isEmpty()) {
        sections[QStringLiteral("General")] = general;
    }
    for (const QString& section : file.childGroups()) {
        // Groups nest, so without the matching endGroup the next section would be looked up
        // beneath this one.
        file.beginGroup(section);
        sections[section] = keysOf();
        file.endGroup();
    }
    return sections;
}

// Taking the record starts a new span of side effects, so a second call straight after the first
// does not repeat them.
QJsonObject takeSnapshot(ProgramSession& session, int step, const QString& currentWindow) {
    const SideEffectRecord record = session.sideEffects().takeRecord();
    QJsonObject windows;
    QString focus;
    for (const std::unique_ptr<WindowDriver>& window : session.loadedWindows()) {
        windows[window->name()] = windowSnapshot(*window);
        // Every loaded window is described, but only the current one supplies the focus, written
        // as window name, dot, control name. It stays an empty string when that window is not
        // loaded or has no focused control.
        if (window->name() == currentWindow) {
            if (const QWidget* focused = window->focusedControl()) {
                focus = window->name() + QLatin1Char('.') + focused->objectName();
            }
        }
    }
    return QJsonObject{
        {QStringLiteral("step"), step},
        {QStringLiteral("messages"), messagesJson(record.messages)},
        {QStringLiteral("beeps"), record.beeps},
        {QStringLiteral("started"), startedJson(record.started)},
        {QStringLiteral("help"), helpJson(record.help)},
        {QStringLiteral("clipboard"), QString::fromStdString(session.clipboard().text())},
        {QStringLiteral("focus"), focus},
        {QStringLiteral("windows"), windows},
        {QStringLiteral("settings"), settingsSnapshot(session.syncedSettingsFile())},
    };
}

} // namespace tallyrow::script
