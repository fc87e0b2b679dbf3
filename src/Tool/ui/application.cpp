/*
 * Starts Qt, sets the font and icon for the whole application and runs the main dialog until it
 * closes.
 */
#include "Tool/ui/application.h"

#include <QApplication>
#include <QFile>

#include "Tool/app/installation.h"
#include "Tool/ui/main_dialog.h"
#include "Tool/ui/pictures.h"
#include "Tool/ui/widgets.h"

namespace rigwright {
namespace {

class CRigwrightApp : public QApplication {
public:
    using QApplication::QApplication;

    static void InitInstance() {
        setFont(DialogFont());
        setWindowIcon(ProgramIcon());
        CRigwrightDlg(FindSimulatorRoot(QFile::encodeName(applicationFilePath()).toStdString())).exec();
    }
};

} // namespace

int RunRigwright(int argc, char** argv) {
    // Qt needs this object before the first widget, and it has to outlive the dialog.
    const CRigwrightApp application(argc, argv);
    CRigwrightApp::InitInstance();
    return 0;
}

} // namespace rigwright
