"SLU fondamentale",1.3,1.5,1.5,0,0,0,0,0,"STU","SLU_fondamentale"
"SLE rara",1,1,1,0,0,0,0,0,"STU","SLE_rara"
"SLE frequente",1,0.5,0.2,0,0,0,0,0,"STU","SLE_frequente"
"SLE quasi permanente",1,0.3,0,0,0,0,0,0,"STU","SLE_quasi_permanente"
