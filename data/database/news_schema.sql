-- The news history. It is packaged empty and filled on the device.

CREATE TABLE Notifications (
  Guid     TEXT PRIMARY KEY,
  Date     INTEGER NOT NULL,  -- when it was sent: 100-nanosecond ticks since 1 January of year 1
  TitleRus TEXT,
  TitleEng TEXT,
  BodyRus  TEXT,
  BodyEng  TEXT
);
