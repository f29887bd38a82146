// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The financial calculator: five annuity fields, the term unit and payment timing, the
// answer, and the commands Calculate, Clear All, Help, Print to Tape and the configuration
// rotation. frmAnnuity_layout.cpp builds the controls, frmAnnuity_fields.cpp handles the
// fields' keys, focus and changes, frmAnnuity_commands.cpp the buttons, and
// frmAnnuity_settings.cpp loading and unloading.

#include "annuity/window/annuity_host.h"
#include "core/program_state.h"
#include "gui/focus_tracker.h"
#include "gui/outer_frame.h"
#include "gui/qt_controls.h"
#include "settings/settings_store.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tallyrow {

struct AnnuityServices {
    SettingsStore& settings;
    Dialogs& dialogs;
    AnnuityHost& host;
    // The program-wide variables, shared with the main window.
    ProgramState& state;
};

class frmAnnuity : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(frmAnnuity)

public:
    explicit frmAnnuity(AnnuityServices services);
    ~frmAnnuity() override;

    // Window state, zero when loaded.
    std::int16_t mintConfiguration = 0;
    float msngPVSign = 0;
    float msngPmtSign = 0;
    float msngFVSign = 0;
    std::int16_t mintDue = 0;

    // The place of the window in twips (outer frame).
    int twipsLeft() const;
    int twipsTop() const;
    void moveTwips(int left, int top);

    QWidget* focusedControl() const { return focus_.current(); }
    // A field as the engine's text box (positions in characters), or null.
    TextBox* textBoxNamed(const QString& name) const;
    // The back colour last given to a field (32-bit colour or a system colour).
    Color backColorOf(const QWidget* control) const;

    void cmdCalculate_Click();
    void cmdClearAll_Click();
    void cmdHelp_Click();
    void cmdPrintToTape_Click();
    void cmdRotateLabels_Click();
    void optDue_Click(int Index);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AnnuityServices services_;
    FocusTracker focus_;
    OuterFrame* outerFrame_ = nullptr;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* txtNper = nullptr;
    QLineEdit* txtRate = nullptr;
    QLineEdit* txtPmt = nullptr;
    QLineEdit* txtPV = nullptr;
    QLineEdit* txtFV = nullptr;
    QPushButton* cmdCalculate = nullptr;
    std::array<QRadioButton*, 2> optNper{};
    std::array<QRadioButton*, 2> optDue{};
    QLabel* lblAnswer = nullptr;
    QLabel* lblResultType = nullptr;
    QGroupBox* fraDueBy = nullptr;
    QPushButton* cmdRotateLabels = nullptr;
    QPushButton* cmdPrintToTape = nullptr;
    QPushButton* cmdClearAll = nullptr;
    QPushButton* cmdHelp = nullptr;
    std::map<QString, std::unique_ptr<QtLineEditBox>> fieldBoxes_;
    // lblResultType's caption in English, as Print to Tape prints it; the label shows it in
    // the user's language.
    std::string resultType_;

    // frmAnnuity_layout.cpp
    void buildControls();
    QLineEdit* addField(const char* name, int left, int top, const QString& accessibleName);
    QPushButton* addPictureButton(const char* name, const char* picture, int left, int top,
                                  int width, int height, const QString& tooltip);
    void enterConfiguration(std::int16_t number);
    void showResultType(std::string_view english);

    // frmAnnuity_fields.cpp
    void connectFields();
    bool isMoneyField(const QObject* field) const;
    bool fieldEditEvent(QLineEdit* field, QEvent* event);
    void pasteIntoField(QLineEdit* field, const QString& pasted, bool byKey);
    bool fieldKeyPress(QLineEdit* field, QKeyEvent* event);
    void moneyFieldKeyUp(QLineEdit* field, int KeyCode);
    void FormatActiveField();
    void selectOption(std::array<QRadioButton*, 2>& options, int index, bool selected);

    // frmAnnuity_options.cpp
    void connectOptions();
    std::array<QRadioButton*, 2>* optionArrayOf(const QObject* control);
    void keepOneTabStopEach();
    void moveToTabStopAfter(const std::array<QRadioButton*, 2>& options);
    bool optionKeyPress(QRadioButton* option, QKeyEvent* event);

    // frmAnnuity_settings.cpp
    void Form_Load();
    void Form_Unload();

    void ReportAnnuityError(int number, const std::string& description);

    friend class frmAnnuityTestAccess;
};

} // namespace tallyrow
