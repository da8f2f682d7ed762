#pragma once

#include <QDialog>

namespace zugpost {

// The About box: program icon, product name and the ownership notice.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace zugpost
