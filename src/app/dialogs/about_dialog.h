#pragma once

#include "app/widgets/centring.h"

namespace zugpost {

// The About box: program icon, product name and the ownership notice.
class AboutDialog : public CentredDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace zugpost
