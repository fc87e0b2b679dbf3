#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "Tool/loads/fs2crew.h"
#include "Tool/loads/load_planner.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace rigwright {

class PercentEdit;

// The main window. It has a fixed size and places its controls by hand, because the seat map is in its pixels.
class CRigwrightDlg : public QDialog {
public:
    // Reads the installation and the load file, once.
    explicit CRigwrightDlg(const std::string& simulatorRoot);
    ~CRigwrightDlg() override;

    // No button leads here.
    void OnBnClickedEngineModel();

private:
    template <typename Widget>
    Widget* Place(Widget* widget, const QRect& rect);
    QLabel* AddLabel(const QString& text, const QRect& rect, Qt::Alignment alignment = Qt::AlignLeft);
    void AddGroup(const char* title, const QRect& rect);
    void AddPercentEdit(Store store, const char* name, QPoint at);
    void AddHeader();
    void AddFs2CrewBox(Fs2CrewMode edition, const char* text, const char* missingText, const QRect& rect);
    void AddPayloadGroups();
    void AddFuelGroup();
    void AddLoadButtons();
    void AddWeightTable();
    void AddFooter();

    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnCbnSelchangeModel();
    void OnBnClickedUpdate();

    std::optional<Variant> SelectedVariant() const;
    Fs2CrewMode ChosenFs2CrewMode() const;
    void Refresh();
    void UpdateLoadTexts();
    void DrawSeatMap();

    LoadPlanner m_planner;
    QComboBox* m_variants = nullptr;
    EnumArray<Fs2CrewMode, QCheckBox*> m_fs2CrewBoxes{}; // none for Off
    EnumArray<Store, PercentEdit*> m_percentEdits{};
    EnumArray<Store, QLabel*> m_tankNames{};
    EnumArray<WeightRow, QLabel*> m_pounds{};
    EnumArray<WeightRow, QLabel*> m_kilograms{};
    QLabel* m_cabin = nullptr;
    QLabel* m_cargo = nullptr;
    QLabel* m_crew = nullptr;
    QLabel* m_passengers = nullptr;
    QLabel* m_forwardHold = nullptr;
    QLabel* m_aftHold = nullptr;
    QLabel* m_totalFuel = nullptr;
    QLabel* m_centreOfGravity = nullptr;
    QLabel* m_warning = nullptr;
};

} // namespace rigwright
