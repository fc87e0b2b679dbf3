/*
 * Lists the fleet in a table and lets the user add, edit or delete entries and choose the display
 * resolution. LoadFleet runs before RefreshFleetList, which copies the global entries into the
 * table, so a row number is also the index of its entry. New and Edit prepare an entry first, then
 * run the wizard, and the table is filled again only when that succeeds. The resolution choice
 * bypasses the entries and goes into two globals.
 */
#include "Tool/ui/fleet_dialog.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <array>

#include "Tool/fleet/fleet.h"
#include "Tool/fleet/wizard.h"
#include "Tool/loads/update.h"
#include "Tool/ui/wizard_pages.h"

namespace rigwright {
namespace {

// Column n shows element n of CellsOf, so the two lists must change together.
constexpr struct {
    const char* heading;
    int width; // pixels
} kFleetColumns[] = {{"Title", 160},        {"Variant", 100}, {"Engines", 80},     {"Texture", 80},   {"Panel", 50},
                     {"Flight Number", 90}, {"ATC ID", 90},   {"ATC Airline", 90}, {"UI Variant", 90}};
constexpr int kFleetColumnCount = std::size(kFleetColumns);

// The array takes its size from the headings. A missing cell would compile and show as empty text,
// whereas one too many would not compile.
std::array<std::string, kFleetColumnCount> CellsOf(const FleetEntry& entry) {
    const EntryIdentity& identity = entry.identity;
    return {identity.title,
            DisplayName(identity.variant),
            EngineNameForThrust(entry.staticThrust),
            identity.textureFolder,
            identity.panel,
            identity.atcFlightNumber,
            identity.atcId,
            identity.atcAirline,
            identity.uiVariation};
}

} // namespace

CMyFleetDlg::CMyFleetDlg(QWidget* parent) : Dialog(parent, "My Fleet"), m_list(new QTableWidget(0, kFleetColumnCount)) {
    SetUpList();
    Rows().addWidget(m_list);
    QPushButton* close = MakeButton(this, "Close", [this] { accept(); });
    close->setDefault(true);
    QBoxLayout* foot = ButtonRow({MakeButton(this, "New", [this] { OnBnClickedNew(); }),
                                  MakeButton(this, "Edit", [this] { EditSelectedEntry(); }),
                                  MakeButton(this, "Delete", [this] { OnBnClickedDelete(); }), close});
    foot->insertWidget(0, ResolutionChoice());
    Rows().addLayout(foot);
    LoadFleet();
    RefreshFleetList();
}

void CMyFleetDlg::SetUpList() {
    for (int column = 0; column < kFleetColumnCount; ++column) {
        m_list->setHorizontalHeaderItem(column, new QTableWidgetItem(kFleetColumns[column].heading));
        m_list->setColumnWidth(column, kFleetColumns[column].width);
    }
    m_list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_list->horizontalHeader()->setHighlightSections(false);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(24);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setTabKeyNavigation(false);
    m_list->setWordWrap(false);
    m_list->setMinimumSize(940, 380);
    connect(m_list, &QTableWidget::cellDoubleClicked, this, [this] { EditSelectedEntry(); });
}

// A choice made at an earlier opening stays to be written by Update: the buttons still show it, and dropping it here
// would lose it without a word.
QWidget* CMyFleetDlg::ResolutionChoice() {
    auto* group = new QGroupBox("High Resolution Displays ( Prepar3D v4 only)");
    auto* row = new QHBoxLayout(group);
    for (bool high : {false, true}) {
        auto* button = new QRadioButton(high ? "Enable" : "Disable");
        button->setChecked(high == g_HighResolutionDisplays);
        // The clicked signal comes from the user and not from the setChecked above, so building
        // the buttons does not mark the choice as pending.
        connect(button, &QRadioButton::clicked, this, [high] {
            g_HighResolutionDisplays = high;
            g_HighResolutionPending = true;
        });
        row->addWidget(button);
    }
    return group;
}

void CMyFleetDlg::RefreshFleetList() {
    // Dropped first, or the selected row number could come to mean another entry after a deletion.
    m_list->clearSelection();
    m_list->setRowCount(static_cast<int>(g_FleetEntries.size()));
    for (int row = 0; row < m_list->rowCount(); ++row) {
        int column = 0;
        for (const std::string& cell : CellsOf(g_FleetEntries[row])) {
            // The table owns its items and deletes the one it replaces, so refilling leaks
            // nothing.
            m_list->setItem(row, column++, new QTableWidgetItem(ToQt(cell)));
        }
    }
}

// The row serves as an index only while the table keeps the order of g_FleetEntries; sorting it
// would make Edit and Delete act on other entries.
std::optional<std::size_t> CMyFleetDlg::SelectedEntry() const {
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    if (rows.empty()) return std::nullopt;
    return rows.front().row();
}

void CMyFleetDlg::OnBnClickedNew() {
    // A false result ends the action before the wizard opens, and the table stays untouched.
    if (!BeginNewEntry()) return;
    if (RunAircraftWizard(this)) RefreshFleetList();
}

// The row stays selected when the wizard is closed without Done.
void CMyFleetDlg::EditSelectedEntry() {
    const std::optional<std::size_t> index = SelectedEntry();
    if (!index) return;
    BeginEditing(*index);
    if (RunAircraftWizard(this)) RefreshFleetList();
}

void CMyFleetDlg::OnBnClickedDelete() {
    const std::optional<std::size_t> index = SelectedEntry();
    // Without a selection the test stops before DeleteEntry, and after a failed deletion the table
    // stays as it was.
    if (index && Succeeded(this, DeleteEntry(*index))) RefreshFleetList();
}

} // namespace rigwright
