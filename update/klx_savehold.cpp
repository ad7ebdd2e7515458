/*
 * Takes the database's unsaved-change marks while an update runs and sets them again at its end,
 * so the saver neither loses them nor repeats them.
 */
#include "update/klx_savehold.h"

#include "frame/klx_databasevalues.h"
#include "model/klx_databasemanager.h"

void KLX_SaveHold::TakeModel(KLX_DataBaseManager* db) {
  m_Model = db->KLX_DataBaseManagerUpdateHoldModelChanges(m_Model);
}

void KLX_SaveHold::Hold(KLX_DataBaseManager* db) {
  db->KLX_DataBaseManagerGetSetVornPropertiesSaveModelData(false, AtomicDirSet);
  TakeModel(db);
  // Flags are only ever set here, never cleared, so marks taken by an earlier Hold survive a later
  // one.
  if (db->KLX_DataBaseManagerTakeSystemModifyFlag()) m_System = true;
  if (db->KLX_DataBaseManagerTakeVornModifyFlag()) m_Vorn = true;
}

void KLX_SaveHold::Release(KLX_DataBaseManager* db) {
  db->KLX_DataBaseManagerGetSetVornPropertiesSaveModelData(true, AtomicDirSet);
  db->KLX_DataBaseManagerUpdateGiveBackModelChanges(m_Model);
  // Only marks that were held are set again; a flag set meanwhile is left as it is.
  if (m_System) db->KLX_DataBaseManagerSetSystemModifyFlag(true);
  if (m_Vorn) db->KLX_DataBaseManagerSetVornModifyFlag(true);
  *this = KLX_SaveHold();
}
