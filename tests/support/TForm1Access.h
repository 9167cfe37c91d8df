// SPDX-License-Identifier: MIT
// Tests and benchmarks call the window's private handlers through this.
#pragma once

#include "Unit1.h"

struct TForm1Access {
    static void ADCIdle(TForm1 &form) { form.ADCIdle(); }
    static quint32 ReportStatus(TForm1 &form, quint32 status, const QString &text, bool reportSuccess)
    {
        return form.ReportStatus(status, text, reportSuccess);
    }
};
