// The facade's doors to the telemetry display pages: the model-modified
// flag before every change the model file keeps, the names and aliases a
// placed value takes from the sensor table, and their refresh after a capture.
#include "model/klx_databasemanager.h"

namespace {
using Pages = KLX_GUITelemetrie;
constexpr int kNoSensorAddress = 255;
}  // namespace

// With no display store, KLX_Error is returned as an int, so callers cannot tell it apart from a
// count unless they compare against KLX_Error.
int KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetrieGetNumberPagesInUse() {
  return m_GUITelemetrie ? m_GUITelemetrie->KLX_GUITelemetrieGetNumberPagesInUse() : int(KLX_Error);
}

// The page index is passed straight to the store. Any range check on it happens there.
int KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetrieGetNumberTelemetieElementsInUse(int page) {
  return m_GUITelemetrie ? m_GUITelemetrie->KLX_GUITelemetrieGetNumberTelemetieElementsInUse(page) : int(KLX_Error);
}

// ---- creations and deletions: always marked, also when the store refuses ------------------------

int KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetrieCreateNewTimerWidgetOnPage(int page, int xpos, int ypos,
                                                                                   int size, int timerID) {
  // Each creator checks for the store before marking, so without a store the call returns
  // KLX_Error and the model stays unmarked. The other creators and deleters below follow the same
  // order.
  if (!m_GUITelemetrie) return KLX_Error;
  KLX_DataBaseManagerSetModelModifyFlag(true);
  return m_GUITelemetrie->KLX_GUITelemetrieCreateNewTimerWidgetOnPage(page, xpos, ypos, size, timerID);
}

int KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetrieCreateNewServoWidgetOnPage(int page, int xpos, int ypos,
                                                                                   int size, int servoID) {
  if (!m_GUITelemetrie) return KLX_Error;
  KLX_DataBaseManagerSetModelModifyFlag(true);
  return m_GUITelemetrie->KLX_GUITelemetrieCreateNewServoWidgetOnPage(page, xpos, ypos, size, servoID);
}

// The facade name says Link, but the store call is the quick-link creator. The entry and icon
// strings are handed on unchanged.
int KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetrieCreateNewLinkWidgetOnPage(int page, int xpos, int ypos,
                                                                                  int size, QString entry,
                                                                                  QString icon) {
  if (!m_GUITelemetrie) return KLX_Error;
  KLX_DataBaseManagerSetModelModifyFlag(true);
  return m_GUITelemetrie->KLX_GUITelemetrieCreateQuickLinkWidgetOnPage(page, xpos, ypos, size, entry, icon);
}

int KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetrieCreateNewValueWidgetOnPage(int page, int xpos, int ypos,
                                                                                   int size) {
  if (!m_GUITelemetrie) return KLX_Error;
  KLX_DataBaseManagerSetModelModifyFlag(true);
  return m_GUITelemetrie->KLX_GUITelemetrieCreateNewValueWidgetOnPage(page, xpos, ypos, size);
}

int KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetrieCreateNewMInfoWidgetOnPage(int page, int xpos, int ypos,
                                                                                   int size, QString filename) {
  if (!m_GUITelemetrie) return KLX_Error;
  KLX_DataBaseManagerSetModelModifyFlag(true);
  return m_GUITelemetrie->KLX_GUITelemetrieCreateNewMInfoWidgetOnPage(page, xpos, ypos, size, filename);
}

int KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetrieCreateNewModelImageOnPage(int page, int xpos, int ypos) {
  if (!m_GUITelemetrie) return KLX_Error;
  KLX_DataBaseManagerSetModelModifyFlag(true);
  return m_GUITelemetrie->KLX_GUITelemetrieCreateModelImageOnPage(page, xpos, ypos);
}

// This only attaches the sensor at mainadress to the element. Names and aliases are not filled
// here, unlike the slave creator below.
int KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetrieCreateNewSensorOnWidget(int page, int element,
                                                                                int mainadress) {
  if (!m_GUITelemetrie) return KLX_Error;
  KLX_DataBaseManagerSetModelModifyFlag(true);
  return m_GUITelemetrie->KLX_GUITelemetrieCreateNewSensorOnWidget(page, element, mainadress);
}

// The sensor argument indexes the widget's sensor slot. sensorAddr is the sensor-table address
// used to look up names. The store's returned slot number is what this function returns.
int KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetrieCreateNewSlaveOnWidget(int page, int element, int sensor,
                                                                               int sensorAddr, int slaveadress) {
  if (!m_GUITelemetrie) return KLX_Error;
  KLX_DataBaseManagerSetModelModifyFlag(true);
  const int slot = m_GUITelemetrie->KLX_GUITelemetrieCreateNewSlaveOnWidget(page, element, sensor, slaveadress);
  // The name copying runs only when the store accepted the slave and a sensor table exists.
  // Otherwise the raw result is returned, so an error from the store passes through unchanged.
  if (slot <= KLX_Error || !m_Telemetrie) return slot;
  // The names as the sensor table has them now.
  KLX_DataBaseManagerGUITelemetrieGetSet_SensorName(
      page, element, sensor, m_Telemetrie->KLX_TelemetrieGetSet_SensorName(sensorAddr, nullptr, AtomicDirGet),
      AtomicDirSet);
  // The slave label is looked up by sensorAddr and slaveadress. It becomes the widget's slave name
  // in the slot just created.
  const QString label = m_Telemetrie->KLX_TelemetrieGetSet_Slave_SlaveLabel(sensorAddr, slaveadress, nullptr, AtomicDirGet);
  KLX_DataBaseManagerGUITelemetrieGetSet_Slave_SlaveName(page, element, sensor, slot, label, AtomicDirSet);
  // A known sensor always gives the widget aliases: an empty one takes the
  // name, in the sensor table too.
  const int address =
      m_GUITelemetrie->KLX_GUITelemetrieGetSet_Element_WidgetData_SensorMainAdress(page, element, sensor, 0, AtomicDirGet);
  // Negative addresses and any address of kNoSensorAddress or above count as no sensor. For
  // example, address 255 returns the slot with its names set but no aliases.
  if (address < 0 || address >= kNoSensorAddress) return slot;
  // An empty alias is filled with the sensor name and written back to the sensor table. Later
  // widgets of the same sensor then find that alias already set.
  QString alias = KLX_DataBaseManagerTelemetrieGetSetSensorAlias(address, QString(), AtomicDirGet, false);
  if (alias.isEmpty()) {
    alias = KLX_DataBaseManagerTelemetrieGetSensorName(address);
    KLX_DataBaseManagerTelemetrieGetSetSensorAlias(address, alias, AtomicDirSet, true);
  }
  m_GUITelemetrie->KLX_GUITelemetrieGetSet_Element_SensorAlias(page, element, sensor, alias, AtomicDirSet);
  // The slave alias follows the same rule as the sensor alias. When it is empty, it becomes the
  // slave label in both the sensor table and the widget slot.
  QString valueAlias = KLX_DataBaseManagerTelemetrieGetSetSlaveAlias(address, slaveadress, QString(), AtomicDirGet, false);
  if (valueAlias.isEmpty()) {
    valueAlias = KLX_DataBaseManagerTelemetrieGetSlaveLabel(address, slaveadress);
    KLX_DataBaseManagerTelemetrieGetSetSlaveAlias(address, slaveadress, valueAlias, AtomicDirSet, true);
  }
  m_GUITelemetrie->KLX_GUITelemetrieGetSet_Element_Slave_SlaveAlias(page, element, sensor, slot, valueAlias,
                                                                   AtomicDirSet);
  return slot;
}

// Deleting a page, element, sensor or slave marks the model before the store acts. The store's
// result is returned as given.
int KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetrieDeletePage(int page) {
  if (!m_GUITelemetrie) return KLX_Error;
  KLX_DataBaseManagerSetModelModifyFlag(true);
  return m_GUITelemetrie->KLX_GUITelemetrieDeletePage(page);
}

int KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetrieDeleteElement(int page, int element) {
  if (!m_GUITelemetrie) return KLX_Error;
  KLX_DataBaseManagerSetModelModifyFlag(true);
  return m_GUITelemetrie->KLX_GUITelemetrieDeleteElement(page, element);
}

int KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetrieDeleteSensor(int page, int element, int sensor) {
  if (!m_GUITelemetrie) return KLX_Error;
  KLX_DataBaseManagerSetModelModifyFlag(true);
  return m_GUITelemetrie->KLX_GUITelemetrieDeleteSensor(page, element, sensor);
}

int KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetrieDeleteSlave(int page, int element, int sensor, int slave) {
  if (!m_GUITelemetrie) return KLX_Error;
  KLX_DataBaseManagerSetModelModifyFlag(true);
  return m_GUITelemetrie->KLX_GUITelemetrieDeleteSlave(page, element, sensor, slave);
}

// Clearing never touches the model-modified flag. It reports KLX_Ok whether or not a store exists.
int KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetrieClearAll() {
  if (m_GUITelemetrie) m_GUITelemetrie->KLX_GUITelemetrieClearAll();
  return KLX_Ok;
}

// ---- fields: a write is marked when the model file keeps it ----------------------------------

int KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetrieGetSet_PageIsUsed(int page, int value, int dir) {
  // Reads pass through without marking. Only a set with AtomicDirSet marks the model, whatever the
  // store then returns.
  if (!m_GUITelemetrie) return KLX_Error;
  if (dir == AtomicDirSet) KLX_DataBaseManagerSetModelModifyFlag(true);
  return m_GUITelemetrie->KLX_GUITelemetrieGetSet_PageIsUsed(page, value, dir);
}

// Each entry of the element-number list yields one get/set wrapper named after its first field.
// The member and id fields are not used here.
#define KLX_PAGES_ELEMENT_NUMBER_DEF(name, member, id)                                                            \
  int KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetrieGetSet_Element_##name(int page, int element, int value, \
                                                                                int dir) {                        \
    if (!m_GUITelemetrie) return KLX_Error;                                                                       \
    if (dir == AtomicDirSet) KLX_DataBaseManagerSetModelModifyFlag(true);                                         \
    return m_GUITelemetrie->KLX_GUITelemetrieGetSet_Element_##name(page, element, value, dir);                    \
  }
// The list macro expands KLX_PAGES_ELEMENT_NUMBER_DEF once per element number field. The
// KLX_GUITELE_ELEMENT_TEXTS list below does the same for text fields, returning an empty QString
// when there is no store.
KLX_GUITELE_ELEMENT_NUMBERS(KLX_PAGES_ELEMENT_NUMBER_DEF)
#undef KLX_PAGES_ELEMENT_NUMBER_DEF

#define KLX_PAGES_ELEMENT_TEXT_DEF(name, member)                                                                   \
  QString KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetrieGetSet_Element_##name(int page, int element,         \
                                                                                    QString text, int dir) {       \
    if (!m_GUITelemetrie) return QString();                                                                        \
    if (dir == AtomicDirSet) KLX_DataBaseManagerSetModelModifyFlag(true);                                          \
    return m_GUITelemetrie->KLX_GUITelemetrieGetSet_Element_##name(page, element, text, dir);                      \
  }
KLX_GUITELE_ELEMENT_TEXTS(KLX_PAGES_ELEMENT_TEXT_DEF)
#undef KLX_PAGES_ELEMENT_TEXT_DEF

int KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetrieGetSet_Element_WidgetData_IsUsed(int page, int element,
                                                                                         int sensor, int value,
                                                                                         int dir) {
  // Sets the used flag of one sensor slot on an element. A set marks the model before the store
  // checks the indices.
  if (!m_GUITelemetrie) return KLX_Error;
  if (dir == AtomicDirSet) KLX_DataBaseManagerSetModelModifyFlag(true);
  return m_GUITelemetrie->KLX_GUITelemetrieGetSet_Element_WidgetData_IsUsed(page, element, sensor, value, dir);
}

// The same accessor is read by CreateNewSlaveOnWidget and the widget refresh to find the
// sensor-table address behind a slot.
int KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetrieGetSet_Element_WidgetData_SensorMainAdress(int page,
                                                                                                   int element,
                                                                                                   int sensor,
                                                                                                   int value, int dir) {
  if (!m_GUITelemetrie) return KLX_Error;
  if (dir == AtomicDirSet) KLX_DataBaseManagerSetModelModifyFlag(true);
  return m_GUITelemetrie->KLX_GUITelemetrieGetSet_Element_WidgetData_SensorMainAdress(page, element, sensor, value,
                                                                                      dir);
}

// Writing the widget's sensor name marks the model. CreateNewSlaveOnWidget uses this path, so a
// slave creation marks it at least twice.
QString KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetrieGetSet_SensorName(int page, int element, int sensor,
                                                                              QString name, int dir) {
  if (!m_GUITelemetrie) return QString();
  if (dir == AtomicDirSet) KLX_DataBaseManagerSetModelModifyFlag(true);
  return m_GUITelemetrie->KLX_GUITelemetrieGetSet_Element_SensorName(page, element, sensor, name, dir);
}

// A set here goes straight to the store without marking the model. The marking is left to the
// callers, as the widget refresh does at its end.
QString KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetrieGetSet_SensorAlias(int page, int element, int sensor,
                                                                               QString name, int dir) {
  return m_GUITelemetrie ? m_GUITelemetrie->KLX_GUITelemetrieGetSet_Element_SensorAlias(page, element, sensor, name, dir)
                         : QString();
}

// Only the alias is returned. It holds the sensor name whenever CreateNewSlaveOnWidget or the
// refresh found the sensor-table alias empty, so an empty result means no alias has been filled
// yet.
QString KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetrieGet_SensorNameOrAlias(int page, int element, int sensor) {
  return KLX_DataBaseManagerGUITelemetrieGetSet_SensorAlias(page, element, sensor, QString(), AtomicDirGet);
}

// For list entries whose mark is false, every call is passed through unmarked. For marked entries,
// a set is bracketed by a read so that unchanged values leave the flag alone.
#define KLX_PAGES_VALUE_NUMBER_DEF(store, facade, member, id, err, mark)                                        \
  int KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetrieGetSet_##facade(int page, int element, int sensor,    \
                                                                          int slave, int value, int dir) {      \
    if (!m_GUITelemetrie) return KLX_Error;                                                                     \
    if (!(mark) || dir != AtomicDirSet)                                                                         \
      return m_GUITelemetrie->KLX_GUITelemetrieGetSet_##store(page, element, sensor, slave, value, dir);        \
    /* Only a change makes the model file to be written again: the alarm pass sets limits as they are. */     \
    const int was = m_GUITelemetrie->KLX_GUITelemetrieGetSet_##store(page, element, sensor, slave, 0, AtomicDirGet); \
    /* Bad indices: reported by the read, the write would be refused alike. */                                \
    if (was <= KLX_Error) return was;                                                                           \
    const int result = m_GUITelemetrie->KLX_GUITelemetrieGetSet_##store(page, element, sensor, slave, value, dir); \
    if (result != was) KLX_DataBaseManagerSetModelModifyFlag(true);                                             \
    return result;                                                                                              \
  }
// For example, a stored limit of 40 set to 40 returns 40 and does not mark the model, while
// setting it to 50 returns 50 and marks it. Entries whose member and id fields are unused here
// still name the store and facade functions.
KLX_GUITELE_VALUE_NUMBERS(KLX_PAGES_VALUE_NUMBER_DEF)
#undef KLX_PAGES_VALUE_NUMBER_DEF

#define KLX_PAGES_VALUE_TEXT_DEF(store, facade, member, mark)                                                   \
  QString KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetrieGetSet_##facade(int page, int element, int sensor, \
                                                                              int slave, QString text, int dir) { \
    if (!m_GUITelemetrie) return QString();                                                                     \
    if ((mark) && dir == AtomicDirSet) KLX_DataBaseManagerSetModelModifyFlag(true);                             \
    return m_GUITelemetrie->KLX_GUITelemetrieGetSet_##store(page, element, sensor, slave, text, dir);           \
  }
KLX_GUITELE_VALUE_TEXTS(KLX_PAGES_VALUE_TEXT_DEF)
#undef KLX_PAGES_VALUE_TEXT_DEF

QString KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetrieGet_SlaveNameOrAlias(int page, int element, int sensor,
                                                                                 int slave) {
  // Like the sensor variant, this returns the slot's alias as stored. The refresh fills it with
  // the slave label when the sensor table has no alias.
  return KLX_DataBaseManagerGUITelemetrieGetSet_Slave_SlaveAlias(page, element, sensor, slave, QString(), AtomicDirGet);
}

int KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetrieGetSet_ElementAtPage_IsBlinking(int page, int element,
                                                                                        int sensor, int slave,
                                                                                        int value, int dir) {
  // Without a store this answers 0, not KLX_Error. A set of the blinking state never marks the
  // model.
  return m_GUITelemetrie
             ? m_GUITelemetrie->KLX_GUITelemetrieGetSet_ElementAtPage_IsBlinking(page, element, sensor, slave, value, dir)
             : 0;
}

// ---- names after a capture, sensors that moved -------------------------------------------------

int KLX_DataBaseManager::KLX_DataBaseManagerGUITelemetryUpdateWidgetList(bool aliasOnly) {
  // Walks every used page, element, sensor slot and value slot, and copies the sensor table's
  // names and aliases into them. aliasOnly skips renaming and changes which kind of modification
  // is recorded.
  if (!m_GUITelemetrie) return KLX_Error;
  Pages& pages = *m_GUITelemetrie;
  const int get = AtomicDirGet;
  // Only a text that differs is written: a refresh that changes nothing
  // must not have the model file written again (and the log paused for it).
  bool changed = false;
  // update compares the stored text with the wanted one and only then calls the write callable.
  // changed is captured by reference, so it collects any write made across the whole walk.
  const auto update = [&](const QString& now, const QString& text, auto write) {
    if (now == text) return;
    write(text);
    changed = true;
  };
  for (int p = 0; p < Pages::kPages; ++p) {
    // Only an exact 1 counts as used. Errors and 0 both skip the page, and the same rule applies
    // to elements, sensors and value slots.
    if (pages.KLX_GUITelemetrieGetSet_PageIsUsed(p, 0, get) != 1) continue;
    for (int e = 0; e < Pages::kElements; ++e) {
      if (pages.KLX_GUITelemetrieGetSet_Element_IsUsed(p, e, 0, get) != 1) continue;
      for (int s = 0; s < Pages::kSensors; ++s) {
        if (pages.KLX_GUITelemetrieGet_Element_Sensor_IsUsed(p, e, s) != 1) continue;
        // The address comes from slot 0 of the widget data. An unknown or empty address yields an
        // empty name, which leaves that sensor's names and aliases as they are.
        const int address = pages.KLX_GUITelemetrieGetSet_Element_WidgetData_SensorMainAdress(p, e, s, 0, get);
        const QString name = KLX_DataBaseManagerTelemetrieGetSensorName(address);
        QString alias = KLX_DataBaseManagerTelemetrieGetSetSensorAlias(address, QString(), get, false);
        bool renamed = false;
        // When the sensor table has, say, name X while the widget holds Y, the widget name becomes
        // X. The alias is cleared so that it is refilled with X below, and renamed tells the value
        // loop to drop its old aliases too.
        if (!aliasOnly && !name.isEmpty() &&
            name != pages.KLX_GUITelemetrieGetSet_Element_SensorName(p, e, s, QString(), get)) {
          // Another sensor answers at this address now: its names replace the old aliases.
          pages.KLX_GUITelemetrieGetSet_Element_SensorName(p, e, s, name, AtomicDirSet);
          alias.clear();
          renamed = changed = true;
        }
        if (alias.isEmpty() && !name.isEmpty()) {
          alias = name;
          // The refilled alias is written back to the sensor table, with false as the last
          // argument, unlike the true used in CreateNewSlaveOnWidget.
          KLX_DataBaseManagerTelemetrieGetSetSensorAlias(address, alias, AtomicDirSet, false);
          changed = true;
        }
        // The widget alias is only synced when a sensor name exists. Otherwise widgets of unknown
        // sensors keep whatever alias they had.
        if (!name.isEmpty())
          update(pages.KLX_GUITelemetrieGetSet_Element_SensorAlias(p, e, s, QString(), get), alias, [&](const QString& t) {
            pages.KLX_GUITelemetrieGetSet_Element_SensorAlias(p, e, s, t, AtomicDirSet);
          });
        for (int v = 0; v < Pages::kValues; ++v) {
          if (pages.KLX_GUITelemetrieGetSet_Element_Slave_IsUsed(p, e, s, v, 0, get) != 1) continue;
          // The stored slave address indexes the sensor's values in the table. Both the label and
          // the alias are looked up with it.
          const int index = pages.KLX_GUITelemetrieGetSet_Element_SensorData_SensorSlaveAdress(p, e, s, v, 0, get);
          const QString label = KLX_DataBaseManagerTelemetrieGetSlaveLabel(address, index);
          QString valueAlias = KLX_DataBaseManagerTelemetrieGetSetSlaveAlias(address, index, QString(), get, false);
          // In alias-only mode, slave names are left as they are and renamed stays false, so
          // existing value aliases survive.
          if (!aliasOnly) {
            if (!label.isEmpty())
              update(pages.KLX_GUITelemetrieGetSet_Element_Slave_SlaveName(p, e, s, v, QString(), get), label,
                     [&](const QString& t) { pages.KLX_GUITelemetrieGetSet_Element_Slave_SlaveName(p, e, s, v, t, AtomicDirSet); });
            // After a rename, the old value alias is dropped so that the label of the new sensor's
            // value replaces it.
            if (renamed) valueAlias.clear();
          }
          // An empty value alias takes the label, even when that label is itself empty. It is also
          // stored back in the sensor table.
          if (valueAlias.isEmpty() && !name.isEmpty()) {
            valueAlias = label;
            KLX_DataBaseManagerTelemetrieGetSetSlaveAlias(address, index, valueAlias, AtomicDirSet, false);
            changed = true;
          }
          if (!name.isEmpty())
            update(pages.KLX_GUITelemetrieGetSet_Element_Slave_SlaveAlias(p, e, s, v, QString(), get), valueAlias,
                   [&](const QString& t) { pages.KLX_GUITelemetrieGetSet_Element_Slave_SlaveAlias(p, e, s, v, t, AtomicDirSet); });
        }
      }
    }
  }
  // What a capture brings (the names its sensors give, taken as aliases) is
  // the program's own change, of its own kind: a save that loses it names
  // it. The aliases' refresh follows the pilot's alias.
  if (changed && aliasOnly) KLX_DataBaseManagerSetModelModifyFlag(true);
  // An alias-only refresh that changed something marks the model as modified. A full refresh
  // records its changes as ModelChangeSensors through KLX_DataBaseManagerMarkModelOwnChange
  // instead, and a refresh without changes marks nothing.
  if (changed && !aliasOnly) KLX_DataBaseManagerMarkModelOwnChange(ModelChangeSensors);
  return KLX_Ok;
}

// Addresses arrive as unsigned char, so both lie in 0..255. The model is marked before the store
// moves the sensor, even if the store refuses.
int KLX_DataBaseManager::KLX_DataBaseManagerTelemetrieMoveSensor(unsigned char from, unsigned char to) {
  if (!m_GUITelemetrie) return KLX_Error;
  KLX_DataBaseManagerSetModelModifyFlag(true);
  return m_GUITelemetrie->KLX_GUITelemetrieMoveSensor(from, to);
}
