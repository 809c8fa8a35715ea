#!/usr/bin/python3
"""Writes the seed corpora of the fuzz targets (fuzz/corpus/<target>/).

Encrypted values are made here, outside our code, with Debian's python3-cryptography, under the
seed key material of fuzz_key_material.h and the "jti" "fuzz". Fixed nonces: the output is the
same on every run. Run: /usr/bin/python3 fuzz/make_seeds.py
"""
import base64
import hashlib
import hmac
import json
import os
import shutil

from cryptography.hazmat.primitives.ciphers.aead import AESGCM

SECRET = b"ZnV6ei1vbmx5LXNlY3JldC1mb3ItdGhlLXNlZWQtY29ycHVz"
LABEL = b"fuzz-seeds-v1:"
HERE = os.path.dirname(os.path.abspath(__file__))
KEY = hmac.new(SECRET, LABEL + b"fuzz", hashlib.sha256).digest()


def seal(text, nonce_byte):
    nonce = bytes(range(nonce_byte, nonce_byte + 12))
    sealed = nonce + AESGCM(KEY).encrypt(nonce, text.encode("utf-8"), None)
    return "enc1:" + base64.b64encode(sealed).decode("ascii")


def b64url(data):
    return base64.urlsafe_b64encode(data).rstrip(b"=").decode("ascii")


def token(payload):
    return "eyJhbGciOiJIUzI1NiJ9." + b64url(payload) + ".c2ln"


def write(target, seeds):
    folder = os.path.join(HERE, "corpus", target)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for index, seed in enumerate(seeds):
        data = seed if isinstance(seed, bytes) else seed.encode("utf-8")
        with open(os.path.join(folder, "seed%02d" % index), "wb") as out:
            out.write(data)


USER = '{"userId":1,"firstName":"Anna","lastName":"de Vries"}'
PRODUCT = ('{"productId":5,"siteId":1,"name":"Basis","imageUrl":"https://x/p.png",'
           '"siteName":"ToviBrisko","validUntil":"2027-01-31","goodPercentage":70,'
           '"canDoExam":true,"examAllMainSubjects":false}')
RECORDS = [
    '{"accessToken":"a.b.c","expiresAt":"2026-12-15T10:00:00Z","isDemo":false,"user":%s,'
    '"products":[%s]}' % (USER, PRODUCT),
    '{"isDemo":true,"user":%s,"products":[]}' % USER,
    '{"siteCode":"ToviBrisko","name":"Tovi","heroImageUrl":"https://x/h.jpg"}',
    '{"productId":5,"canDoExam":true,"limits":{"maxExerciseQuestions":50,"examQuestions":40,'
    '"avgSecondsPerQuestion":30,"maxSecondsPerQuestion":60},"mainSubjects":[{"subjectId":1,'
    '"name":"Verkeer","questionCount":3,"subjects":[{"subjectId":11,"name":"Borden",'
    '"questionCount":3}]}]}',
    '{"testId":7,"attemptToken":"att","type":"exam","numberOfQuestions":2,"maxTimeSeconds":60,'
    '"showsAnswers":false,"questions":[{"questionId":1,"subjectId":11,"text":"<p>Vraag</p>",'
    '"imageUrl":null,"feedback":"Uitleg","givenAnswerId":2,"correctAnswerId":2,'
    '"answers":[{"answerId":2,"text":"Ja","isCorrect":true}]}]}',
    '{"userTestId":9,"productId":5,"productName":"Basis","date":"2024-05-01 10:00:00",'
    '"durationSeconds":754,"correct":3,"total":4,"percentage":75.0,"passed":true,'
    '"mainSubjects":[{"subjectId":1,"name":"V","correct":1,"total":2,"percentage":50,'
    '"passed":false,"subjects":[{"subjectId":11,"percentage":5e1}]}]}',
    '[{"userTestId":1,"percentage":66.7,"date":"2024-03-31T02:30:00"},{"userTestId":2}]',
    '{"productId":1.0,"siteId":1e2,"goodPercentage":-9223372036854775809,"name":2.5}',
    '{"a\\"b:":1.5, "productId" : 9223372036854775807 , "siteId":-0}',
]

QUESTION_TEXTS = ["Hoeveel is 7 × 8?", "<p>Wat betekent dit <b>bord</b>?</p>", "", "Ëén €"]
SEALED = [seal(text, 2 * i) for i, text in enumerate(QUESTION_TEXTS)]
DECRYPT = [
    json.dumps({"questions": [{"questionId": 1, "text": SEALED[0], "feedback": SEALED[1],
                               "answers": [{"answerId": 1, "text": SEALED[2]},
                                           {"answerId": 2, "text": "plain"}]}]}),
    json.dumps([{"text": SEALED[3], "answers": None}, {"text": "plain", "feedback": None}]),
    json.dumps({"questions": [{"text": SEALED[0][:-4]}]}),
    json.dumps({"questions": [{"text": "enc1:AAAA"}, {"text": 5}]}),
    json.dumps({"questions": []}),
    json.dumps({"testId": 1, "questions": {"text": SEALED[0]}}),
]

JTI = [
    token(b'{"jti":"fuzz"}'),
    token(b'{"jti":"fuzz","exp":1}') + "=",
    token(b'{"sub":"anna"}'),
    token(b'{"jti":5}'),
    token(b'not json'),
    "eyJhbGciOiJIUzI1NiJ9.eyJqdGkiOiJmdXp6In0",
    "a.b.c.d",
    "..",
    "eyJhbGciOiJIUzI1NiJ9.e$J.c2ln",
]


def answer(selector, status_line, headers, body):
    head = "".join("%s: %s\r\n" % pair for pair in headers)
    return selector + status_line + "\r\n" + head + "Content-Length: %d\r\n\r\n" % len(
        body.encode("utf-8")) + body


JSON = [("Content-Type", "application/json")]
HTTP = [
    answer("m", "HTTP/1.1 200 OK", JSON, '{"isDemo":false,"user":%s}' % USER),
    answer("m", "HTTP/1.1 401 Unauthorized", JSON + [("WWW-Authenticate", "Bearer")],
           '{"code":"invalid_token"}'),
    answer("m", "HTTP/1.1 302 Found", [("Location", "https://elders.example/")], ""),
    answer("m", "HTTP/1.1 429 Too Many", JSON, '{"code":"x","message":"y"}'),
    answer("m", "HTTP/1.1 407 Proxy", [("Content-Type", "text/html; charset=latin1")], "<p>"),
    answer("d", "HTTP/1.1 204 No Content", [], ""),
    answer("d", "HTTP/1.1 500 Internal", JSON, '{"code":"server_error","message":null}'),
    answer("r", "HTTP/1.1 200 OK", JSON, DECRYPT[0]),
    answer("l", "HTTP/1.1 303 See Other", [("Location", "/api/auth/me")], ""),
    answer("l", "HTTP/1.1 200 OK", JSON, RECORDS[0]),
    "mHTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\n{\"a\":\r\n2\r\n1}\r\n0\r\n\r\n",
    "mHTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{}",
]

RICH_TEXT = [
    "<p>Een <b>vet</b> en <i>schuin</i> woord</p>",
    '<p style="font-size:60000px; line-height:9000%; color:#FF0000">W</p>',
    '<img src="https://oefen.example.nl/img/1.png" width="70000" alt="a > b">'
    '<img src=file:///etc/passwd>',
    '<table width="999999" border=500 cellpadding="90000"><tr><td colspan=100000>1</td></tr>'
    '</table>',
    "<table><tr><td>" * 20 + "x" + "</td></tr></table>" * 20,
    "<ul><li>" * 10 + "x" + "</li></ul>" * 10 + "a<br>" * 210,
    '<font size="+2" face="Inter" color=red>x</font><a href="https://kwaad.example.com">k</a>',
    "x<script>alert(1)</script>y<!-- <img src=x> -->z<style>p{}</style>3 < 4 &amp; <a \"",
    "<p style='font-size:12pt;font-weight:bold;text-decoration:underline line-through'>x</p>",
]

write("fuzz_records", RECORDS)
write("fuzz_decrypt", DECRYPT)
write("fuzz_jti", JTI)
write("fuzz_http_answer", HTTP)
write("fuzz_rich_text", RICH_TEXT)
print("sealed 'Geheim':", seal("Geheim", 0))
