#pragma once

#include <cstddef>
#include <optional>

#include "Tool/ui/widgets.h"

class QTableWidget;

namespace rigwright {

// Reads the fleet anew each time it opens.
class CMyFleetDlg : public Dialog {
public:
    explicit CMyFleetDlg(QWidget* parent);

private:
    void SetUpList();
    QWidget* ResolutionChoice();
    void RefreshFleetList();
    std::optional<std::size_t> SelectedEntry() const;
    void OnBnClickedNew();
    void EditSelectedEntry();
    void OnBnClickedDelete();

    QTableWidget* m_list;
};

} // namespace rigwright
