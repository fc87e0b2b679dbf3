/*
 * Runs the main window: choosing a variant, setting passenger, cargo and fuel loads, and writing
 * the simulator files with Update. Its widgets have fixed places in window coordinates, and the
 * pictures let clicks through to the window, which passes them to the planner. The handlers that
 * change loads alter m_planner first and then call Refresh, which brings percentages, texts and
 * pictures up to date. The constructor therefore has to build all of these before its first
 * Refresh.
 */
#include "Tool/ui/main_dialog.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <ctime>
#include <tuple>

#include "Tool/app/installation.h"
#include "Tool/loads/seat_map.h"
#include "Tool/loads/update.h"
#include "Tool/ui/engine_model_panel.h"
#include "Tool/ui/fleet_dialog.h"
#include "Tool/ui/percent_edit.h"
#include "Tool/ui/pictures.h"
#include "Tool/ui/widgets.h"
#include "common/paths.h"

namespace rigwright {
namespace {

constexpr int kLineHeight = 20;
constexpr Fs2CrewMode kFs2CrewEditions[] = {Fs2CrewMode::ButtonControl, Fs2CrewMode::VoiceControl};

class CAboutDlg : public Dialog {
public:
    explicit CAboutDlg(QWidget* parent) : Dialog(parent, "About Rigwright") {
        auto* icon = new QLabel;
        icon->setPixmap(ProgramIcon());
        auto* texts = new QVBoxLayout;
        texts->addWidget(new QLabel("Rigwright v1.0.0.0"));
        texts->addWidget(new QLabel("Vyrn 737\nFleet, options and loads"));
        auto* row = new QHBoxLayout;
        row->setSpacing(16);
        row->addWidget(icon);
        row->addLayout(texts);
        row->addWidget(MakeButton(this, "OK", [this] { accept(); }), 0, Qt::AlignTop);
        Rows().addLayout(row);
    }
};

QLabel* Emphasised(QLabel* label, QColor color) {
    QFont font = label->font();
    font.setPixelSize(16);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

} // namespace

CRigwrightDlg::CRigwrightDlg(const std::string& simulatorRoot)
    : m_planner(static_cast<std::uint32_t>(std::time(nullptr))) {
    OpenInstallation(simulatorRoot);
    const Fs2CrewMode fs2Crew = ReadLoadFile();

    setWindowTitle("Rigwright for Prepar3D");
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(DialogFont());
    setFixedSize(kWindowWidth, kWindowHeight);
    // The title bar's menu belongs to the window manager, so About is in the window's own.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction("About Rigwright(&A)...", this, [this] { CAboutDlg(this).exec(); });
    AddHeader();
    AddPayloadGroups();
    AddFuelGroup();
    AddLoadButtons();
    AddWeightTable();
    AddFooter();

    // setChecked does not raise clicked, so neither the installation check nor the message in the
    // box's handler runs here.
    if (fs2Crew != Fs2CrewMode::Off) m_fs2CrewBoxes[fs2Crew]->setChecked(true);
    // The combo box got its first item before its signal was connected, so the first variant has
    // to be shown by hand.
    OnCbnSelchangeModel();
}

// An edit that still had the focus would report losing it to a window that is half gone.
CRigwrightDlg::~CRigwrightDlg() {
    if (focusWidget()) focusWidget()->clearFocus();
}

void CRigwrightDlg::OnBnClickedEngineModel() {
    if (const std::optional<Variant> variant = SelectedVariant()) CEngineModelDlg(this, *variant).exec();
}

template <typename Widget>
Widget* CRigwrightDlg::Place(Widget* widget, const QRect& rect) {
    // Reparenting comes first because it moves a widget to the parent's corner, which would undo
    // the geometry. The window then owns the widget and deletes it.
    widget->setParent(this);
    widget->setGeometry(rect);
    return widget;
}

QLabel* CRigwrightDlg::AddLabel(const QString& text, const QRect& rect, Qt::Alignment alignment) {
    QLabel* label = Place(new QLabel(text), rect);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    // Lets clicks on texts and pictures fall through to the window, whose mousePressEvent needs
    // them in window coordinates.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// The box is only a frame: the controls inside it are children of the window, not of the group,
// and lie above it because they are placed later.
void CRigwrightDlg::AddGroup(const char* title, const QRect& rect) {
    Place(new QGroupBox(title), rect)->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// All offsets count from the edit's corner. For Left at (708, 342), the percent sign stands at
// (763, 343) and the name at (672, 343).
void CRigwrightDlg::AddPercentEdit(Store store, const char* name, QPoint at) {
    m_percentEdits[store] = Place(new PercentEdit(m_planner, store, [this] { Refresh(); }), {at, QSize(52, 22)});
    m_percentEdits[store]->setAccessibleName(name);
    AddLabel("%", {at + QPoint(55, 1), QSize(14, kLineHeight)});
    // Holds get no name label, so m_tankNames is filled for tanks alone, and Refresh walks only
    // kTanks when it uses them.
    if (!IsHold(store)) m_tankNames[store] = AddLabel(name, {at + QPoint(-36, 1), QSize(35, kLineHeight)});
}

void CRigwrightDlg::AddHeader() {
    AddLabel("Select Aircraft Model", {38, 20, 190, kLineHeight});
    m_variants = Place(new QComboBox, {38, 42, 190, 26});
    for (Variant variant : InstalledVariants()) m_variants->addItem(ToQt(DisplayName(variant)));
    // Connected after the items are added: the first addItem selects its item and would call the
    // handler, and so Refresh, before the labels exist.
    connect(m_variants, &QComboBox::currentIndexChanged, this, [this] { OnCbnSelchangeModel(); });
    Place(MakeButton(this, "My Fleet", [this] { CMyFleetDlg(this).exec(); }), {251, 42, 130, 26});

    AddLabel("Enable FS2Crew", {38, 76, 110, kLineHeight});
    AddFs2CrewBox(Fs2CrewMode::ButtonControl, "Button Control", "FS2Crew is not installed",
                  {156, 76, 120, kLineHeight});
    AddFs2CrewBox(Fs2CrewMode::VoiceControl, "Voice Control", "FS2Crew Voice Control is not installed",
                  {282, 76, 120, kLineHeight});

    QLabel* logo = AddLabel("", {410, 13, 498, 94});
    logo->setPixmap(LogoPicture(logo->size()));
}

void CRigwrightDlg::AddFs2CrewBox(Fs2CrewMode edition, const char* text, const char* missingText, const QRect& rect) {
    QCheckBox* box = m_fs2CrewBoxes[edition] = Place(new QCheckBox(text), rect);
    box->installEventFilter(this);
    // Keeps at most one edition ticked, while a second click can leave none, which radio buttons
    // would not allow. An edition that is not installed loses its tick at once and leaves the
    // other box as it was.
    connect(box, &QCheckBox::clicked, this, [=, this] {
        if (!IsFs2CrewInstalled(edition)) {
            ShowMessage(this, missingText);
            box->setChecked(false);
            return;
        }
        for (Fs2CrewMode other : kFs2CrewEditions) {
            if (other != edition) m_fs2CrewBoxes[other]->setChecked(false);
        }
    });
}

void CRigwrightDlg::AddPayloadGroups() {
    const auto addPicture = [this](const Box& box) { return AddLabel("", {box.x, box.y, box.width, box.height}); };
    AddGroup("Passenger Load", {12, 100, 898, 211});
    m_cabin = addPicture(kCabinPicture);
    m_crew = AddLabel("", {32, 290, 120, kLineHeight});
    m_passengers = AddLabel("", {160, 290, 300, kLineHeight});

    AddGroup("Cargo Load", {12, 313, 643, 137});
    m_cargo = addPicture(kCargoPicture);
    AddPercentEdit(Store::CargoFwd, "Forward", {56, 405});
    m_forwardHold = AddLabel("", {56, 428, 280, kLineHeight});
    AddPercentEdit(Store::CargoAft, "Aft", {406, 405});
    m_aftHold = AddLabel("", {406, 428, 240, kLineHeight});
}

void CRigwrightDlg::AddFuelGroup() {
    AddGroup("Fuel", {663, 313, 247, 137});
    AddPercentEdit(Store::FuelLeft, "Left", {708, 342});
    AddPercentEdit(Store::FuelCenter, "CTR", {708, 370});
    AddPercentEdit(Store::FuelRight, "Right", {708, 398});
    AddGroup("Aux Fuel Cell", {786, 340, 118, 85});
    AddPercentEdit(Store::FuelFwd, "FWD", {830, 368});
    AddPercentEdit(Store::FuelAft, "AFT", {830, 396});
    AddLabel("Total:", {672, 428, 38, kLineHeight});
    m_totalFuel = AddLabel("", {712, 428, 190, kLineHeight});
}

void CRigwrightDlg::AddLoadButtons() {
    using enum LoadPlanner::Payload;
    AddLabel("Select load type:", {14, 455, 104, 26});
    for (const auto& [payload, text, x] :
         {std::tuple{Empty, "Empty", 120}, {Random, "Random", 198}, {Full, "Full", 276}}) {
        // Copies the value into the handler, which runs long after the loop variable is gone.
        const auto load = [this, payload = payload] {
            m_planner.LoadPayload(payload);
            Refresh();
        };
        Place(MakeButton(this, text, load), {x, 455, 72, 26});
    }
    AddLabel(
        "You can use 3 buttons to generate passenger and cargo loads for the aircraft.\n"
        "You can also click the seat and/or cargo compartment, one by one, to set the payload.",
        {364, 452, 546, 36});
}

void CRigwrightDlg::AddWeightTable() {
    constexpr int kRowPitch = 19;
    int y = 484;
    QLabel* heading = AddLabel("Weight and balance information", {14, y, 340, kLineHeight});
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    // Moves down before placing, so the first row stands at 484 + 19 = 503 and the seventh at 484
    // + 7 * 19 = 617. The order of the calls below is therefore the order on the screen.
    const auto addRow = [&](const char* name, bool emphasised) {
        y += kRowPitch;
        const auto cell = [&](const char* text, int x, int width, Qt::Alignment alignment) {
            QLabel* label = AddLabel(text, {x, y, width, kLineHeight}, alignment);
            return emphasised ? Emphasised(label, Qt::blue) : label;
        };
        cell(name, 30, 205, Qt::AlignLeft);
        return std::pair{cell("", 235, 100, Qt::AlignRight), cell("", 335, 100, Qt::AlignRight)};
    };
    const auto addWeight = [&](WeightRow row, const char* name) {
        const bool isTotal = IsOneOf(row, WeightRow::ZeroFuel, WeightRow::Gross);
        std::tie(m_pounds[row], m_kilograms[row]) = addRow(name, isTotal);
    };
    addWeight(WeightRow::DryOperating, "Dry Operating Weight :");
    addWeight(WeightRow::CrewAndPassengers, "Crew and Passenger Weight :");
    addWeight(WeightRow::Cargo, "Cargo Weight :");
    addWeight(WeightRow::ZeroFuel, "Total Zero Fuel Weight :");
    // The centre of gravity is a single figure, so only the left cell is kept and the right one
    // stays empty.
    m_centreOfGravity = addRow("Center of Gravity (CG) :", true).first;
    addWeight(WeightRow::Fuel, "Fuel Weight :");
    addWeight(WeightRow::Gross, "Gross Weight :");
}

void CRigwrightDlg::AddFooter() {
    m_warning = Emphasised(AddLabel("", {464, 492, 446, 104}), Qt::red);
    Place(MakeButton(this, "Update", [this] { OnBnClickedUpdate(); }), {696, 601, 100, 30})->setDefault(true);
    Place(MakeButton(this, "Exit", [this] { reject(); }), {808, 601, 100, 30});
}

void CRigwrightDlg::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Only x is converted: the divisor is the number of pixels in one click unit. The planner
        // gets y in pixels.
        m_planner.Click(event->position().x() / (kWindowWidth / kClickUnitsAcross), event->position().y());
        Refresh();
    }
    QDialog::mousePressEvent(event);
}

// An edition that has been uninstalled meanwhile loses its tick when the pointer passes.
bool CRigwrightDlg::eventFilter(QObject* watched, QEvent* event) {
    for (Fs2CrewMode edition : kFs2CrewEditions) {
        // The installation is looked up only on enter and leave, not for every event of the box.
        // The event itself goes on to the base class, so the box still reacts to the pointer.
        const bool passed = watched == m_fs2CrewBoxes[edition] && IsOneOf(event->type(), QEvent::Enter, QEvent::Leave);
        if (passed && !IsFs2CrewInstalled(edition)) m_fs2CrewBoxes[edition]->setChecked(false);
    }
    return QDialog::eventFilter(watched, event);
}

void CRigwrightDlg::OnCbnSelchangeModel() {
    // The planner must switch first, since Refresh asks it for the texts and the fitted tanks.
    m_planner.ShowVariantLoads(SelectedVariant());
    Refresh();
}

void CRigwrightDlg::OnBnClickedUpdate() {
    // Enter does not move the focus, and a percentage becomes fuel only when its edit is left: without this, Enter
    // would write the fuel from before while the edit shows the new figure, and say "Done".
    for (Store tank : kTanks) {
        if (focusWidget() == m_percentEdits[tank]) m_planner.LeavePercentage(tank);
    }
    Refresh();

    // Problems are joined one per line and take the place of "Done". With no problem and nothing
    // new, no message appears.
    const UpdateResult result = WriteSimulatorFiles(ChosenFs2CrewMode());
    std::string problems;
    for (const std::string& problem : result.problems) problems += (problems.empty() ? "" : "\n") + problem;
    if (!problems.empty() || result.anythingNew) ShowMessage(this, problems.empty() ? "Done" : problems);
}

// Turns the shown text back into a variant, so VariantNamed has to know each name that DisplayName
// gives.
std::optional<Variant> CRigwrightDlg::SelectedVariant() const {
    return VariantNamed(FromQt(m_variants->currentText()));
}

// The later edition would win if both boxes were ticked, but the click handler keeps at most one
// ticked.
Fs2CrewMode CRigwrightDlg::ChosenFs2CrewMode() const {
    Fs2CrewMode mode = Fs2CrewMode::Off;
    for (Fs2CrewMode edition : kFs2CrewEditions) {
        if (m_fs2CrewBoxes[edition]->isChecked()) mode = edition;
    }
    return mode;
}

// Each element of m_percentEdits is used without a test, so a new Store needs its AddPercentEdit
// call before the first Refresh.
void CRigwrightDlg::Refresh() {
    for (PercentEdit* edit : m_percentEdits) edit->Refresh();
    for (Store tank : kTanks) m_tankNames[tank]->setEnabled(m_planner.IsFitted(tank));
    UpdateLoadTexts();
    DrawSeatMap();
}

// Walks all values of WeightRow, so a new one also needs its addWeight line, or there is no label
// to write to.
void CRigwrightDlg::UpdateLoadTexts() {
    const LoadTexts texts = m_planner.Texts();
    for (WeightRow row : kValuesOf<WeightRow>) {
        m_pounds[row]->setText(ToQt(texts.pounds[row]));
        m_kilograms[row]->setText(ToQt(texts.kilograms[row]));
    }
    m_centreOfGravity->setText(ToQt(texts.centreOfGravity));
    m_crew->setText(ToQt(texts.crew));
    m_passengers->setText(ToQt(texts.passengers));
    m_forwardHold->setText(ToQt(texts.forwardHold));
    m_aftHold->setText(ToQt(texts.aftHold));
    m_totalFuel->setText(ToQt(texts.totalFuel));
    m_warning->setText(ToQt(texts.warning));
}

// Both pictures are fetched anew on each Refresh, for the selected variant or for none, so a click
// or a new model shows at once.
void CRigwrightDlg::DrawSeatMap() {
    m_cabin->setPixmap(CabinPicture(SelectedVariant()));
    m_cargo->setPixmap(CargoPicture(SelectedVariant()));
}

} // namespace rigwright
