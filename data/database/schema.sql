-- The reference database: notes, their security features, and content texts with their speech.

-- A content text in both languages.
CREATE TABLE string_res (
  id         INTEGER PRIMARY KEY,
  rus_string TEXT NOT NULL,
  eng_string TEXT NOT NULL
);

CREATE TABLE audio (
  audio_id   INTEGER PRIMARY KEY,
  audio_path TEXT NOT NULL
);

-- The clips that speak a text, played by ascending [order].
CREATE TABLE string_to_audio (
  id        INTEGER PRIMARY KEY,
  id_string INTEGER NOT NULL REFERENCES string_res,
  id_audio  INTEGER NOT NULL REFERENCES audio,
  [order]   INTEGER NOT NULL,
  language  TEXT NOT NULL  -- 'Rus' or 'Eng', in any letter case
);

CREATE TABLE nominal (
  nominal_id    INTEGER PRIMARY KEY,
  nominal_value INTEGER NOT NULL
);

-- One design year of a value.
CREATE TABLE modification (
  modification_id          INTEGER PRIMARY KEY,
  nominal_id               INTEGER NOT NULL REFERENCES nominal,
  modification_year        INTEGER NOT NULL,
  modification_fullname    INTEGER NOT NULL REFERENCES string_res,
  modification_description INTEGER NOT NULL REFERENCES string_res,
  modification_polymer     INTEGER NOT NULL,  -- 0 or 1
  bnk_size_width           INTEGER NOT NULL,  -- of the pictures, in layout units
  bnk_size_height          INTEGER NOT NULL
);

-- Packaged picture paths: a is the front, r the back. A path without an extension names a JPEG.
CREATE TABLE picture (
  modification_id       INTEGER NOT NULL REFERENCES modification,
  pic_light_code        TEXT NOT NULL,  -- the application shows 'vl', visible light
  pic_a                 TEXT NOT NULL,
  pic_r                 TEXT NOT NULL,
  pic_a_transparentmask TEXT,
  pic_r_transparentmask TEXT
);

-- 1 against the light, 2 with a magnifier, 3 by tilting, 4 by touch.
CREATE TABLE sign_type (
  sign_type_id          INTEGER PRIMARY KEY,
  sign_type_description INTEGER REFERENCES string_res
);

-- A picture that a feature's demonstration shows.
CREATE TABLE sign_res (
  sign_res_id INTEGER PRIMARY KEY,
  res_path    TEXT NOT NULL,
  pos_x       REAL,
  pos_y       REAL,
  pos_z       REAL,
  width       REAL,
  height      REAL,
  scale_x     REAL,
  scale_y     REAL,
  scale_z     REAL,
  move_min_x  REAL,
  move_min_y  REAL,
  move_max_x  REAL,
  move_max_y  REAL,
  pivot_x     REAL,
  pivot_y     REAL,
  layer       INTEGER
);

-- A security feature. Positions are fractions of the note: y runs along the long side from the left
-- edge, x across the short side from the bottom edge.
CREATE TABLE sign (
  sign_id                INTEGER PRIMARY KEY,
  modification_id        INTEGER NOT NULL REFERENCES modification,
  sign_type_id           INTEGER NOT NULL REFERENCES sign_type,
  sign_side              INTEGER NOT NULL,  -- 1 front, 2 back
  sign_name              INTEGER REFERENCES string_res,
  sign_description       INTEGER REFERENCES string_res,
  sign_x                 REAL,  -- the mark; the feature screen needs it and the box
  sign_y                 REAL,
  sign_min_x             REAL,
  sign_min_y             REAL,
  sign_max_x             REAL,
  sign_max_y             REAL,
  sign_show_type         INTEGER,  -- a SignShowType
  sign_res1              INTEGER REFERENCES sign_res,
  sign_res2              INTEGER REFERENCES sign_res,
  sign_res3              INTEGER REFERENCES sign_res,
  sign_res4              INTEGER REFERENCES sign_res,
  sign_res5              INTEGER REFERENCES sign_res,
  sign_res6              INTEGER REFERENCES sign_res,
  sign_res7              INTEGER REFERENCES sign_res,
  sign_view_rotate_angle REAL,  -- degrees
  sign_loupe_scale_value REAL,
  sign_scale_value       REAL,
  is_hide                INTEGER  -- 1: not marked on the all-features screen
);
