/*
 * Leads the user through three modal pages that edit g_EditEntry, the state they share.
 * RunAircraftWizard builds a page from that entry, runs it, and takes its result as the step to go
 * to next. Going on or back from the first two pages puts their fields into the entry before
 * done() is called, so the page built next starts from the new values. Close skips this and ends
 * the wizard. StoreEntry is called on the last page, when Done is pressed and the entry needs
 * writing.
 */
#include "Tool/ui/wizard_pages.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <utility>
#include <vector>

#include "Tool/app/installation.h"
#include "Tool/fleet/fleet.h"
#include "Tool/fleet/wizard.h"
#include "Tool/ui/engine_model_panel.h"
#include "Tool/ui/option_page_view.h"
#include "Tool/ui/template_dialogs.h"
#include "Tool/ui/widgets.h"

namespace rigwright {
namespace {

// A page closes with the page that is to follow it as its result.
enum WizardStep { kEndOfWizard = QDialog::Rejected, kIdentityPage, kEngineModelPage, kOptionsPage, kEntryStored };

class WizardPage : public Dialog {
protected:
    using Dialog::Dialog;

    // The first page has no `onPrevious`.
    void AddPageButtons(std::function<void()> onPrevious, const char* onwardText, std::function<void()> onOnward) {
        // Copied and not moved, since the next line still tests `onPrevious`. An empty function
        // would throw if it were called, so its button is disabled.
        QPushButton* previous = MakeButton(this, "Previous", onPrevious);
        previous->setEnabled(onPrevious != nullptr);
        previous->setDefault(true);
        // kEndOfWizard equals QDialog::Rejected, so Escape and the window's own close button end
        // the wizard just as this button does.
        Rows().addLayout(ButtonRow({previous, MakeButton(this, onwardText, std::move(onOnward)),
                                    MakeButton(this, "Close", [this] { done(kEndOfWizard); })}));
    }

    void AddSideButton(const char* label, const char* text, std::function<void()> onClick) {
        auto* row = new QHBoxLayout;
        // An empty label gets no widget; a null one is not allowed, as it is dereferenced here.
        if (*label) row->addWidget(new QLabel(label));
        row->addWidget(MakeButton(this, text, std::move(onClick)));
        row->addStretch();
        Rows().addLayout(row);
    }
};

// The first page, for the identity. Its fields are filled from g_EditEntry and go back there
// through TakeIdentity when Next is pressed.
class CAircraftDlg : public WizardPage {
public:
    explicit CAircraftDlg(QWidget* parent) : WizardPage(parent, "Aircraft Set 1/3") {
        const EntryIdentity& identity = g_EditEntry.identity;
        // The form joins the dialog's layout before it has rows, so the fields added below become
        // children of the dialog, which then owns them.
        Rows().addLayout(m_form);
        AddEdit("Aircraft Title", &EntryIdentity::title);
        AddField("Variant", m_variants);
        AddField("Texture", m_textures);
        AddField("Panel", m_panels);
        AddEdit("Flight Number", &EntryIdentity::atcFlightNumber);
        AddEdit("ATC ID", &EntryIdentity::atcId);
        AddEdit("ATC Airline", &EntryIdentity::atcAirline);
        AddEdit("UI Variation", &EntryIdentity::uiVariation);
        AddField("Description", m_description);
        // On OK that dialog replaces g_EditEntry.options at once, without waiting for Next as this
        // page's own fields do.
        AddSideButton("Import panel config from a template", "Import", [this] { CAircraftStyle_Load(this).exec(); });
        AddPageButtons(nullptr, "Next", [this] { OnBnClickedNext(); });

        for (Variant variant : InstalledVariants()) m_variants->addItem(ToQt(DisplayName(variant)));
        m_variants->setCurrentText(ToQt(DisplayName(identity.variant)));
        // Connected after the list is filled and the entry's variant chosen, so that neither step
        // fills the textures; the call below does it once.
        connect(m_variants, &QComboBox::currentIndexChanged, this, [this] { FillTextureList(); });
        FillTextureList();
        m_panels->addItems({"Normal", "Wide"});
        // Whatever HasNormalPanel does not accept is shown as "Wide", and Next then stores it as
        // "wide".
        m_panels->setCurrentText(HasNormalPanel(identity) ? "Normal" : "Wide");
        m_description->setPlainText(ToQt(UnescapeDescription(identity.description)));
        m_description->setTabChangesFocus(true);
        m_description->setFixedSize(420, 120);
    }

private:
    void AddField(const char* label, QWidget* field) {
        field->setAccessibleName(label);
        m_form->addRow(label, field);
    }

    // Remembers which member of the identity the edit belongs to, so that OnBnClickedNext can
    // write all the plain text fields back in one loop.
    void AddEdit(const char* label, std::string EntryIdentity::*field) {
        auto* edit = new QLineEdit(ToQt(g_EditEntry.identity.*field));
        m_edits.emplace_back(edit, field);
        AddField(label, edit);
    }

    Variant ChosenVariant() const {
        // The text of an empty list names no variant; the entry then keeps the one it has.
        return VariantNamed(FromQt(m_variants->currentText())).value_or(g_EditEntry.identity.variant);
    }

    void FillTextureList() {
        m_textures->clear();
        for (const std::string& folder : TextureFolders(ChosenVariant())) m_textures->addItem(ToQt(folder));
        // Selects the entry's folder if the chosen variant has it. If not, setCurrentText changes
        // nothing and the first folder stays selected. A folder picked by hand is forgotten when
        // the variant changes.
        m_textures->setCurrentText(ToQt(g_EditEntry.identity.textureFolder));
    }

    void OnBnClickedNext() {
        // Works on a copy, so that the entry's own identity is untouched until TakeIdentity is
        // given the whole of it.
        EntryIdentity identity = g_EditEntry.identity;
        // The old value goes along as the original: a field that was not edited keeps its very
        // bytes, even where they are Latin-1.
        for (const auto& [edit, field] : m_edits) identity.*field = FromQt(edit->text(), identity.*field);
        identity.variant = ChosenVariant();
        identity.textureFolder = FromQt(m_textures->currentText(), identity.textureFolder);
        identity.panel = FromQt(m_panels->currentText().toLower());
        // The comparison with the original has to be made on the unescaped text, since that is
        // what the field showed. Escaping comes last.
        identity.description =
            EscapeDescription(FromQt(m_description->toPlainText(), UnescapeDescription(identity.description)));
        // On a problem done() is not called, so the page stays open with what was typed. A missing
        // title is reported without the warning icon.
        if (const Problem problem = TakeIdentity(identity)) {
            ShowMessage(this, *problem, identity.title.empty() ? QMessageBox::NoIcon : QMessageBox::Warning);
        } else {
            done(kEngineModelPage);
        }
    }

    QFormLayout* m_form = new QFormLayout;
    std::vector<std::pair<QLineEdit*, std::string EntryIdentity::*>> m_edits;
    QComboBox* m_variants = new QComboBox;
    QComboBox* m_textures = new QComboBox;
    QComboBox* m_panels = new QComboBox;
    QPlainTextEdit* m_description = new QPlainTextEdit;
};

// The second page, for engine and model. Both ways onward go through LeaveFor, so that going back
// keeps the choice as well; Close drops it.
class CAircraftDlg2 : public WizardPage {
public:
    explicit CAircraftDlg2(QWidget* parent) : WizardPage(parent, "Aircraft Set 2/3") {
        Rows().addWidget(m_panel);
        AddPageButtons([this] { LeaveFor(kIdentityPage); }, "Next", [this] { LeaveFor(kOptionsPage); });
    }

private:
    void LeaveFor(WizardStep step) {
        TakeEngineAndModel(m_panel->Rating(), m_panel->Model());
        done(step);
    }

    // Made anew with each page, and so for the variant that the first page has just put into the
    // entry.
    EngineModelPanel* m_panel = new EngineModelPanel(g_EditEntry.identity.variant, RatingToShow(), g_EditEntry.model);
};

class CAircraftDlgStyle : public WizardPage {
public:
    explicit CAircraftDlgStyle(QWidget* parent) : WizardPage(parent, "Aircraft Set 3/3") {
        auto* tabs = new QTabWidget;
        // The element type is written out because the pages are of different classes, from which
        // no common type would be deduced. The tab widget takes ownership of them.
        for (OptionPageView* page : std::initializer_list<OptionPageView*>{
                 new CAircraftStyle_General, new CAircraftStyle_Autopilot, new CAircraftStyle_PFD,
                 new CAircraftStyle_ND, new CAircraftStyle_DU, new CAircraftStyle_IRS, new CAircraftStyle_GPWS,
                 new CAircraftStyle_CDU, new CAircraftStyle_Fuel}) {
            tabs->addTab(page, page->Caption());
        }
        Rows().addWidget(tabs);
        AddSideButton("", "Save as template", [this] { CAircraftStyle_Save(this).exec(); });
        AddPageButtons([this] { OnBnClickedPrevious(); }, "Done", [this] { OnBnClickedDone(); });
    }

private:
    void OnBnClickedPrevious() {
        // Comes before done(), as the page and its tabs are destroyed once exec() has returned.
        NoteChanges();
        done(kEngineModelPage);
    }

    // After a failure the page stays, so that nothing that was entered is lost.
    void OnBnClickedDone() {
        if (EntryNeedsWriting()) {
            if (!Succeeded(this, StoreEntry(g_EditEntry, g_EditIndex))) return;
            ShowMessage(this, "Done");
            return done(kEntryStored);
        }
        // With nothing to write, Done ends the wizard as Close does, and RunAircraftWizard returns
        // false.
        done(kEndOfWizard);
    }
};

} // namespace

// Each page is a temporary that is gone before the next one is built, so nothing passes between
// pages except the step and g_EditEntry.
bool RunAircraftWizard(QWidget* parent) {
    int step = kIdentityPage;
    while (step != kEndOfWizard && step != kEntryStored) {
        switch (step) {
            case kIdentityPage: step = CAircraftDlg(parent).exec(); break;
            case kEngineModelPage: step = CAircraftDlg2(parent).exec(); break;
            case kOptionsPage: step = CAircraftDlgStyle(parent).exec(); break;
        }
    }
    return step == kEntryStored;
}

} // namespace rigwright
