/*
 * Maps an errno value to a short Slovenian phrase through a single switch, with the bare number as
 * the fallback.
 */
#include "ui/SystemErrors.h"

#include <QObject>

#include <cerrno>

namespace ui {

// The number is passed in, not read from errno here, so the caller must save errno before another
// call overwrites it.
QString SystemErrorText(int errnum) {
    switch (errnum) {
    case EISDIR: return QObject::tr("pot je mapa");
    case ENOENT: return QObject::tr("mapa ne obstaja");
    case ENOTDIR: return QObject::tr("del poti ni mapa");
    case EACCES:
    case EPERM: return QObject::tr("ni dovoljenja za pisanje");
    case EROFS: return QObject::tr("datotečni sistem je le za branje");
    case ENOSPC:
    case EDQUOT: return QObject::tr("na disku ni dovolj prostora");
    case ENODEV: return QObject::tr("to ni običajna datoteka");
    case ENAMETOOLONG: return QObject::tr("pot je predolga");
    case EFBIG: return QObject::tr("datoteka bi bila prevelika");
    case ELOOP: return QObject::tr("preveč simbolnih povezav");
    case EINVAL: return QObject::tr("neveljavno ime datoteke");
    case EIO: return QObject::tr("napaka naprave pri branju ali pisanju");
    case EBUSY: return QObject::tr("datoteka je v uporabi");
    // A code without a case keeps its number: 32 gives "sistemska napaka 32".
    default: return QObject::tr("sistemska napaka %1").arg(errnum);
    }
}

} // namespace ui
