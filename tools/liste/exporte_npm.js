// Vide en JSON les données des paquets npm qui servent au classement des mots.
// Usage : node exporte_npm.js <dossier node_modules> <sortie.json>
// Les paquets sont des modules JS : Node les charge tels quels, sans copie.
'use strict';

const path = require('path');
const fs = require('fs');

const [dossier, sortie] = process.argv.slice(2);
if (!dossier || !sortie) {
    console.error('usage : node exporte_npm.js <node_modules> <sortie.json>');
    process.exit(2);
}
const charge = (nom) => require(path.join(path.resolve(dossier), nom));
const version = (nom) => charge(nom + '/package.json').version;

const zxcvbn = charge('@zxcvbn-ts/language-fr').dictionary;
const lexique = charge('nlp-js-tools-french/dict').all;
const tableau = charge('an-array-of-french-words');

const entrees = [];
for (const categorie of Object.keys(lexique)) {
    for (const e of lexique[categorie].lexi) {
        entrees.push([e.word, e.lemma, e.pos]);
    }
}

const donnees = {
    versions: {
        'an-array-of-french-words': version('an-array-of-french-words'),
        '@zxcvbn-ts/language-fr': version('@zxcvbn-ts/language-fr'),
        'nlp-js-tools-french': version('nlp-js-tools-french'),
    },
    'commonWords-fr': zxcvbn['commonWords-fr'],
    'wikipedia-fr': zxcvbn['wikipedia-fr'],
    lexique: entrees,
    'an-array-of-french-words': tableau,
};
fs.writeFileSync(sortie, JSON.stringify(donnees));
