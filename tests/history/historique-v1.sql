-- Une base du premier schéma, telle que le jeu l'écrivait : deux tours.
CREATE TABLE tours (
    id INTEGER PRIMARY KEY,
    quand TEXT NOT NULL,
    jeu TEXT NOT NULL CHECK (jeu IN ('lettres', 'chiffres')),
    tirage TEXT,
    plaques TEXT,
    cible INTEGER,
    mot_joueur TEXT,
    valeur_joueur REAL,
    lignes_joueur TEXT,
    points_joueur INTEGER NOT NULL,
    mot_ordinateur TEXT,
    valeur_ordinateur INTEGER,
    lignes_ordinateur TEXT,
    ecart_ordinateur INTEGER,
    points_ordinateur INTEGER NOT NULL,
    secondes INTEGER,
    duree INTEGER);
INSERT INTO tours VALUES (1, '2026-11-02T20:15:00+01:00', 'lettres', 'maisonset', NULL, NULL, 'maisons', NULL, NULL, 7, 'samnites', NULL, NULL, NULL, 8, 83, 300);
INSERT INTO tours VALUES (2, '2026-11-02T20:21:40+01:00', 'chiffres', NULL, '100 8 7 6 5 3', 803, NULL, 803, '100 * 8 = 800; 800 + 3 = 803', 8, NULL, 803, '100 * 8 = 800; 800 + 3 = 803', 0, 8, 41, 300);
PRAGMA user_version = 1;
